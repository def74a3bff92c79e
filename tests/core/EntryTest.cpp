// What a host learns of a deliverable through its entry and dispatcher.
#include <cstring>

#include "host/PluginLibrary.h"
#include "tests/support/PluginTest.h"
#include "tests/fixture/Plugin.h"

namespace hv::test {
namespace {

// Minimal host callbacks: each one answers audioMasterVersion with a fixed number and every other
// opcode with 0.
VstIntPtr versionZeroHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
  return opcode == audioMasterVersion ? 0 : 0;
}
VstIntPtr versionHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
  return opcode == audioMasterVersion ? 2400 : 0;
}

// The entry gives no effect to a host reporting version 0 or to a null callback, and gives one to
// a host reporting 2400. That effect is closed through its dispatcher so the instance does not
// linger.
TEST(Entry, NoEffectForAHostWithoutVersion) {
  ScopedDataHome home;
  std::string error;
  auto library = host::PluginLibrary::open(HV_TEST_PLUGIN, error);
  ASSERT_TRUE(library) << error;
  EXPECT_EQ(library->entry()(versionZeroHost), nullptr);
  EXPECT_EQ(library->entry()(nullptr), nullptr);
  AEffect* effect = library->entry()(versionHost);
  ASSERT_NE(effect, nullptr);
  effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
}

// One build of the plugin: the file to load, the name it reports as both effect and product, the
// last character of its unique id, and its input count.
struct IdentityCase {
  const char* path;
  const char* name;
  char idChar;
  VstInt32 inputs;
};

class Identity : public ::testing::TestWithParam<IdentityCase> {};

// Both builds share the vendor, the versions, one program, the parameter count, two outputs and
// both processing widths. They differ only in name, id and inputs (4 or 2). Chunks are off, so
// effGetChunk returns 0, and time info is not asked for through canDo.
TEST_P(Identity, NamesVendorIdPinsAndFlags) {
  ScopedDataHome home;
  const IdentityCase& c = GetParam();
  auto plugin = loadPlugin(c.path);
  ASSERT_TRUE(plugin);
  EXPECT_EQ(plugin->effectName(), c.name);
  EXPECT_EQ(plugin->productString(), c.name);
  EXPECT_EQ(plugin->vendorString(), "Halvern Software");
  EXPECT_EQ(plugin->vendorVersion(), 1605);
  EXPECT_EQ(plugin->vstVersion(), 2400);
  EXPECT_EQ(plugin->uniqueId(), fourCharId('-', 'Q', '^', c.idChar));
  // The top byte of the id is its first character, which fixes the order in which the four
  // characters are packed.
  EXPECT_EQ(plugin->uniqueId() >> 24, '-');
  EXPECT_EQ(plugin->numPrograms(), 1);
  EXPECT_EQ(plugin->numParams(), testfx::kNumParams);
  EXPECT_EQ(plugin->numInputs(), c.inputs);
  EXPECT_EQ(plugin->numOutputs(), 2);
  EXPECT_TRUE(plugin->canReplace());
  EXPECT_TRUE(plugin->canDoubleReplace());
  EXPECT_EQ(plugin->flags() & effFlagsProgramChunks, 0);
  EXPECT_EQ(plugin->initialDelay(), 0);
  EXPECT_EQ(plugin->dispatch(effCanDo, 0, 0, const_cast<char*>("receiveVstTimeInfo")), 0);
  void* chunk = nullptr;
  EXPECT_EQ(plugin->dispatch(effGetChunk, 0, 0, &chunk), 0);

  // Pins 0 to 4 are probed. An input exists only below the input count; inputs are labelled from 1
  // and flagged active and stereo. Outputs exist only at pins 0 and 1.
  for (VstInt32 pin = 0; pin < 5; ++pin) {
    const auto input = plugin->inputPin(pin);
    ASSERT_EQ(input.has_value(), pin < c.inputs) << "input " << pin;
    if (input) {
      EXPECT_EQ(input->label, std::to_string(pin + 1));
      EXPECT_EQ(input->flags, kVstPinIsActive | kVstPinIsStereo);
    }
    EXPECT_EQ(plugin->outputPin(pin).has_value(), pin < 2) << "output " << pin;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Deliverables, Identity,
    ::testing::Values(IdentityCase{HV_TEST_PLUGIN, "HV Test", 'T', 4},
                      IdentityCase{HV_TEST_PLUGIN_TWO, "HV Test Two", 't', 2}));

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin = loadPlugin(HV_TEST_PLUGIN);
    ASSERT_TRUE(plugin);
  }
  ScopedDataHome home;
  std::unique_ptr<host::Instance> plugin;
};

TEST_F(Fixture, ParameterNamesLabelsAndAutomation) {
  EXPECT_EQ(plugin->parameterName(testfx::kGain), "Gain");
  // A name longer than the limit comes back cut to the eight characters LongPara.
  EXPECT_EQ(plugin->parameterName(testfx::kLongName), "LongPara");

  // Outside the range nothing is written into the host's text.
  for (VstInt32 index : {VstInt32{testfx::kNumParams}, -1}) {
    // Indices outside the range leave the '#' fill untouched and report that they cannot be
    // automated.
    char text[32];
    std::memset(text, '#', sizeof text);
    plugin->dispatch(effGetParamName, index, 0, text);
    EXPECT_EQ(text[0], '#') << index;
    EXPECT_EQ(plugin->dispatch(effCanBeAutomated, index), 0) << index;
  }
  // Gain has no label: the first nine bytes are zeroed and the tenth keeps its fill, so a fixed
  // span is cleared even though the label is empty.
  char label[32];
  std::memset(label, '#', sizeof label);
  plugin->dispatch(effGetParamLabel, testfx::kGain, 0, label);
  EXPECT_EQ(std::string(label, 9), std::string(9, '\0'));
  EXPECT_EQ(label[9], '#');
  for (VstInt32 index = 0; index < testfx::kNumParams; ++index)
    EXPECT_EQ(plugin->dispatch(effCanBeAutomated, index), 1) << index;
}

// The only program keeps the first 24 of the 30 characters it is given. effGetProgramNameIndexed
// returns that name and 1 even for index 3. effSetProgram with 5 leaves the current program at 0
// but still asks for one display update.
TEST_F(Fixture, SingleProgramKeepsItsName) {
  EXPECT_EQ(plugin->programName(), "Default");
  char longName[] = "A program name of thirty chars";
  plugin->dispatch(effSetProgramName, 0, 0, longName);
  EXPECT_EQ(plugin->programName(), "A program name of thirty");

  char indexed[64] = {};
  EXPECT_EQ(plugin->dispatch(effGetProgramNameIndexed, 3, 0, indexed), 1);
  EXPECT_STREQ(indexed, "A program name of thirty");

  plugin->context().clearRecords();
  plugin->dispatch(effSetProgram, 0, 5);
  EXPECT_EQ(plugin->dispatch(effGetProgram), 0);
  EXPECT_EQ(plugin->context().recordsOf(audioMasterUpdateDisplay).size(), 1u);
  EXPECT_EQ(plugin->programName(), "A program name of thirty");
}

// resume and suspend each ask the host for one display update.
TEST_F(Fixture, SuspendAndResumeResendAndRefreshTheDisplay) {
  plugin->context().clearRecords();
  plugin->resume();
  plugin->suspend();
  EXPECT_EQ(plugin->context().recordsOf(audioMasterUpdateDisplay).size(), 2u);
  // Values sent by the host are never passed back as automation.
  EXPECT_TRUE(plugin->context().recordsOf(audioMasterAutomate).empty());
}

}  // namespace
}  // namespace hv::test
