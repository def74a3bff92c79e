// The loader and host context against a third-party effect, as any host
// would meet it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "host/Instance.h"

namespace hv::host {
namespace {

// The path comes from the build, so tests that need the effect can be skipped where it is missing.
bool thirdPartyAvailable() { return std::filesystem::exists(HV_THIRD_PARTY_PLUGIN); }

class ThirdPartyEffect : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing effect skips the test rather than failing it; a load failure fails it with the
    // loader's message.
    if (!thirdPartyAvailable()) GTEST_SKIP() << HV_THIRD_PARTY_PLUGIN << " is not installed";
    std::string error;
    instance = Instance::load(HV_THIRD_PARTY_PLUGIN, error);
    ASSERT_TRUE(instance) << error;
  }
  std::unique_ptr<Instance> instance;
};

// Each bad file must give a null instance and an error naming the reason: a missing path and a
// text file both cannot be loaded, and a real library without either entry point is reported by
// name.
TEST(PluginLibraryTest, ReportsFilesThatAreNoEffects) {
  const std::filesystem::path notALibrary =
      std::filesystem::temp_directory_path() / "hv-host-not-a-library.so";
  // A text file given the library extension, written into the temporary directory and removed at
  // the end.
  std::ofstream(notALibrary) << "plain text";
  const struct {
    std::string path;
    const char* expected;
  } cases[] = {
      {"/nonexistent/folder/Missing_64.so", "cannot load"},
      {notALibrary.string(), "cannot load"},
      {HV_LIBRARY_WITHOUT_ENTRY, "exports neither VSTPluginMain nor main"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Instance::load(c.path, error), nullptr) << c.path;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.path << ": " << error;
  }
  std::filesystem::remove(notALibrary);
}

TEST_F(ThirdPartyEffect, ReadsIdentityPinsAndParameters) {
  EXPECT_EQ(instance->effect()->magic, kEffectMagic);
  EXPECT_FALSE(instance->effectName().empty());
  EXPECT_EQ(instance->uniqueIdText().size(), 4u);
  EXPECT_GE(instance->numOutputs(), 1);
  EXPECT_GT(instance->numParams(), 0);
  EXPECT_TRUE(instance->canReplace());
  // Every parameter must have a non-empty name, which findParameter then matches.
  for (VstInt32 i = 0; i < instance->numParams(); ++i) {
    EXPECT_FALSE(instance->parameterName(i).empty()) << "parameter " << i;
  }
  const VstInt32 first = 0;
  EXPECT_EQ(instance->findParameter(instance->parameterName(first)), first);
  // An unknown name gives -1.
  EXPECT_EQ(instance->findParameter("no parameter has this name"), -1);
}

TEST_F(ThirdPartyEffect, SetsParametersAndProcessesSeparateAndInPlaceBuffers) {
  instance->setSampleRate(48000.0f);
  instance->setBlockSize(64);
  instance->resume();
  instance->setParameter(0, 0.25f);
  EXPECT_NEAR(instance->getParameter(0), 0.25f, 1e-6f);

  // Sized to the larger pin count, so the same buffers serve as inputs and outputs.
  const VstInt32 channels = std::max(instance->numInputs(), instance->numOutputs());
  std::vector<std::vector<float>> in(static_cast<size_t>(channels), std::vector<float>(64));
  std::vector<std::vector<float>> out(in);
  for (auto& channel : in) {
    // A sine of amplitude 0.5; sample 0 is zero but the rest are not, so silence in output 1 means
    // nothing was processed.
    for (size_t i = 0; i < channel.size(); ++i) channel[i] = 0.5f * std::sin(0.1f * static_cast<float>(i));
  }
  std::vector<float*> inPointers, outPointers;
  for (auto& channel : in) inPointers.push_back(channel.data());
  for (auto& channel : out) outPointers.push_back(channel.data());
  ASSERT_TRUE(instance->process(inPointers.data(), outPointers.data(), 64));
  float energy = 0.0f;
  for (float sample : out[0]) energy += sample * sample;
  EXPECT_GT(energy, 0.0f);
  // In place: the same buffers in and out.
  ASSERT_TRUE(instance->process(inPointers.data(), inPointers.data(), 64));
  for (float sample : in[0]) EXPECT_TRUE(std::isfinite(sample));
}

TEST_F(ThirdPartyEffect, AnswersSampleRateAndBlockSizeQueries) {
  instance->setSampleRate(96000.0f);
  instance->setBlockSize(128);
  HostContext& context = instance->context();
  // Cleared first, so the one recorded sample-rate query is the one made below.
  context.clearRecords();
  EXPECT_EQ(HostContext::hostCallback(instance->effect(), audioMasterGetSampleRate, 0, 0, nullptr, 0.0f),
            96000);
  EXPECT_EQ(HostContext::hostCallback(instance->effect(), audioMasterGetBlockSize, 0, 0, nullptr, 0.0f),
            128);
  EXPECT_EQ(context.recordsOf(audioMasterGetSampleRate).size(), 1u);
}

// The callback as a plug-in sees it, without a library in between.
class HostContextTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(context.bind(&effect)); }
  VstIntPtr call(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                 float opt = 0.0f) {
    return HostContext::hostCallback(&effect, opcode, index, value, ptr, opt);
  }
  AEffect effect{};
  HostContext context;
};

// Six calls give six records in call order; begin edit, automate and end edit are the three that
// count as automation.
TEST_F(HostContextTest, RecordsEveryCallbackInOrder) {
  EXPECT_EQ(call(audioMasterVersion), 2400);
  call(audioMasterBeginEdit, 3);
  call(audioMasterAutomate, 3, 0, nullptr, 0.75f);
  call(audioMasterEndEdit, 3);
  call(audioMasterUpdateDisplay);
  call(audioMasterGetTime, 0, kVstTempoValid);
  const auto automation = context.automationRecords();
  ASSERT_EQ(automation.size(), 3u);
  EXPECT_EQ(automation[0].opcode, audioMasterBeginEdit);
  EXPECT_EQ(automation[1].opcode, audioMasterAutomate);
  EXPECT_EQ(automation[1].index, 3);
  EXPECT_EQ(automation[1].opt, 0.75f);
  EXPECT_EQ(automation[2].opcode, audioMasterEndEdit);
  const auto timeQueries = context.recordsOf(audioMasterGetTime);
  ASSERT_EQ(timeQueries.size(), 1u);
  EXPECT_EQ(timeQueries[0].value, kVstTempoValid);
  EXPECT_EQ(context.records().size(), 6u);
  context.clearRecords();
  EXPECT_TRUE(context.records().empty());
}

TEST_F(HostContextTest, ServesTimeInfoFromItsSettingsOrNone) {
  TimeSettings time;
  time.tempo = 90.0;
  time.timeSigNumerator = 6;
  time.timeSigDenominator = 8;
  // 96000 samples at 48000 Hz are two seconds; 90 bpm is 1.5 beats a second, so ppqPos is 3.
  time.samplePosition = 48000.0 * 2;  // two seconds at 90 bpm: three quarter notes
  time.transportFlags = kVstTransportPlaying | kVstTransportChanged;
  context.setSampleRate(48000.0);
  context.setTime(time);
  const auto* info = reinterpret_cast<const VstTimeInfo*>(call(audioMasterGetTime, 0, 3));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->tempo, 90.0);
  EXPECT_EQ(info->timeSigNumerator, 6);
  EXPECT_EQ(info->timeSigDenominator, 8);
  EXPECT_EQ(info->ppqPos, 3.0);
  EXPECT_EQ(info->barStartPos, 3.0);  // a 6/8 bar holds three quarter notes
  // The low two bits are the transport flags set above.
  EXPECT_EQ(info->flags & 3, 3);
  EXPECT_NE(info->flags & kVstTempoValid, 0);
  EXPECT_NE(info->flags & kVstTimeSigValid, 0);

  context.advanceTransport(100);
  info = reinterpret_cast<const VstTimeInfo*>(call(audioMasterGetTime, 0, 3));
  // The transport moved 100 samples from 96000.
  EXPECT_EQ(info->samplePos, 96100.0);
  EXPECT_EQ(info->flags & 3, kVstTransportPlaying);  // changed only in the first block

  // A new rate moves the musical position of the same sample position; the
  // answer needs no recording.
  context.setRecording(false);
  context.clearRecords();
  // At 96100 Hz the position of 96100 samples is one second, which at 1.5 beats a second gives
  // ppqPos 1.5.
  context.setSampleRate(96100.0);
  info = reinterpret_cast<const VstTimeInfo*>(call(audioMasterGetTime, 0, 3));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->sampleRate, 96100.0);
  EXPECT_EQ(info->ppqPos, 1.5);
  EXPECT_TRUE(context.records().empty());
  context.setRecording(true);

  time.enabled = false;
  context.setTime(time);
  // With the time settings disabled the query answers 0, meaning no time info.
  EXPECT_EQ(call(audioMasterGetTime, 0, kVstTempoValid), 0);
}

TEST_F(HostContextTest, AnswersDialogsThroughItsHandlerAndRecordsTheirTexts) {
  // A 16-byte result buffer: "/tmp/a.q01" fits with its terminator, the longer path below does
  // not.
  char path[16] = "untouched";
  HvDialogRequest request{};
  request.structSize = sizeof request;
  request.kind = kHvDialogSaveFile;
  request.title = "Save Preset";
  request.filterName = "Channel (*.q01)";
  request.filterPattern = "*.q01";
  request.initialName = "Default";
  request.resultPath = path;
  request.resultCapacity = sizeof path;

  // Default: cancel, and the buffer stays as it was.
  EXPECT_EQ(call(audioMasterVendorSpecific, kHvDialogMagic, 0, &request), kHvDialogCancel);
  EXPECT_STREQ(path, "untouched");

  // From here dialogs are answered with the given path.
  context.setDialogHandler(answerDialogs("/tmp/a.q01", ""));
  EXPECT_EQ(call(audioMasterVendorSpecific, kHvDialogMagic, 0, &request), kHvDialogOk);
  EXPECT_STREQ(path, "/tmp/a.q01");

  // A path that does not fit whole is refused, never cut.
  context.setDialogHandler(answerDialogs("/a/path/longer/than/sixteen.q01", ""));
  EXPECT_EQ(call(audioMasterVendorSpecific, kHvDialogMagic, 0, &request), kHvDialogCancel);
  EXPECT_STREQ(path, "/tmp/a.q01");

  HvDialogRequest message{};
  message.structSize = sizeof message;
  message.kind = kHvDialogMessage;
  message.title = "Error";
  message.message = "The preset could not be loaded.";
  message.icon = kHvIconInformation;
  EXPECT_EQ(call(audioMasterVendorSpecific, kHvDialogMagic, 0, &message), kHvDialogOk);

  const auto dialogs = context.dialogs();
  // Four dialogs: the default cancel, the accepted path, the refused long path and the message.
  ASSERT_EQ(dialogs.size(), 4u);
  EXPECT_EQ(dialogs[0].answer, kHvDialogCancel);
  EXPECT_EQ(dialogs[0].title, "Save Preset");
  EXPECT_EQ(dialogs[0].filterPattern, "*.q01");
  EXPECT_EQ(dialogs[0].initialName, "Default");
  EXPECT_EQ(dialogs[1].resultPath, "/tmp/a.q01");
  EXPECT_EQ(dialogs[3].message, "The preset could not be loaded.");
  EXPECT_EQ(dialogs[3].icon, kHvIconInformation);

  // Requests of a size we do not know, and other vendors' requests, are not served.
  HvDialogRequest shortRequest = message;
  // A structSize the context does not know, a null request and a foreign magic each get 0.
  shortRequest.structSize = 8;
  EXPECT_EQ(call(audioMasterVendorSpecific, kHvDialogMagic, 0, &shortRequest), 0);
  EXPECT_EQ(call(audioMasterVendorSpecific, kHvDialogMagic, 0, nullptr), 0);
  EXPECT_EQ(call(audioMasterVendorSpecific, 1234, 0, &message), 0);
}

TEST(HostContextRouting, CallbacksDuringConstructionReachTheContextBeingBuilt) {
  HostContext first, second;
  AEffect notYetKnown{};
  {
    // While the scope lives, callbacks from effects not yet bound go to first.
    HostContext::ConstructionScope scope(first);
    // Before its record is known a plug-in may pass null or its own record.
    HostContext::hostCallback(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f);
    HostContext::hostCallback(&notYetKnown, audioMasterIdle, 0, 0, nullptr, 0.0f);
  }
  // After the scope, the record is bound to second, so later callbacks from it go there and not to
  // first.
  ASSERT_TRUE(second.bind(&notYetKnown));
  HostContext::hostCallback(&notYetKnown, audioMasterUpdateDisplay, 0, 0, nullptr, 0.0f);
  // First keeps the two construction calls; second holds only the call made after binding.
  EXPECT_EQ(first.records().size(), 2u);
  ASSERT_EQ(second.records().size(), 1u);
  EXPECT_EQ(second.records()[0].opcode, audioMasterUpdateDisplay);
  second.unbind();
  // Unknown effects outside a construction still learn the version, nothing else.
  EXPECT_EQ(HostContext::hostCallback(&notYetKnown, audioMasterVersion, 0, 0, nullptr, 0.0f), 2400);
  EXPECT_EQ(HostContext::hostCallback(&notYetKnown, audioMasterGetSampleRate, 0, 0, nullptr, 0.0f), 0);
  EXPECT_EQ(second.records().size(), 1u);
}

}  // namespace
}  // namespace hv::host
