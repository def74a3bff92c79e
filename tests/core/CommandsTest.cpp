// The parameter store and the editor commands behind indices 1000 to 1002.
#include <cmath>
#include <cstring>
#include <limits>

#include "tests/support/PluginTest.h"
#include "tests/fixture/Plugin.h"

namespace hv::test {
namespace {

// Indices just past the parameters act as commands: a setParameter call on one of these runs the
// command chosen by the value sent instead of storing it.
constexpr VstInt32 kMenu = 1000;
constexpr VstInt32 kSettings = 1001;
constexpr VstInt32 kMeterToggle = 1002;

// Each test gets a freshly loaded test plugin. home is declared before plugin, so it is built
// first and destroyed last, and its data folder outlives the instance.
class Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin = loadPlugin(HV_TEST_PLUGIN);
    ASSERT_TRUE(plugin);
  }
  // Returns the dialogs recorded by the host context so far, in the order they were shown.
  std::vector<host::DialogRecord> dialogs() { return plugin->context().dialogs(); }

  ScopedDataHome home;
  std::unique_ptr<host::Instance> plugin;
};

// Values are kept exactly as sent, so 1.7 reads back as 1.7. Indices outside the parameters and
// the three commands, such as 999 or 1003, store nothing and read back 0. Gain still reads its
// default 0.5 afterwards, so the stray writes did not land in a real slot.
TEST_F(Commands, StoresValuesUnclampedAndIgnoresOtherIndices) {
  plugin->setParameter(testfx::kBypass, 1.7f);
  EXPECT_EQ(plugin->getParameter(testfx::kBypass), 1.7f);
  for (VstInt32 index : {VstInt32{testfx::kNumParams}, -1, 999, 1003, 5000}) {
    plugin->setParameter(index, 0.5f);
    EXPECT_EQ(plugin->getParameter(index), 0.0f) << index;
  }
  EXPECT_EQ(plugin->getParameter(testfx::kGain), 0.5f);
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(Commands, MeterToggleFlipsLoMeter) {
  // The toggle turns a positive value (0.3, 1.0) into 0 and zero or a negative value into 1. Each
  // toggle asks the host for exactly one display update.
  const struct {
    float before;
    float after;
  } cases[] = {{0.3f, 0.0f}, {0.0f, 1.0f}, {-0.5f, 1.0f}, {1.0f, 0.0f}};
  for (const auto& c : cases) {
    plugin->setParameter(testfx::kLoMeter, c.before);
    // Clearing first makes the update count below cover only this toggle.
    plugin->context().clearRecords();
    plugin->setParameter(kMeterToggle, 0.0f);
    EXPECT_EQ(plugin->getParameter(testfx::kLoMeter), c.after) << c.before;
    EXPECT_EQ(plugin->context().recordsOf(audioMasterUpdateDisplay).size(), 1u);
  }
  // The value sent with the toggle is ignored: two sends of 0.7 go from 0 to 1 and back to 0.
  plugin->setParameter(testfx::kLoMeter, 0.0f);
  plugin->setParameter(kMeterToggle, 0.7f);
  plugin->setParameter(kMeterToggle, 0.7f);
  EXPECT_EQ(plugin->getParameter(testfx::kLoMeter), 0.0f);
}

// Menu entries are picked by the truncated value: 0 is Save, 1 is Load, 3 is Initialize and 7 is
// About. Cancelling the dialogs keeps Save and Load from touching any file.
TEST_F(Commands, MenuEntriesByTruncatedValue) {
  plugin->context().setDialogHandler(host::cancelDialogs());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Separators, the submenu entry, out-of-range and non-finite values do nothing.
  for (float value : {2.0f, 4.0f, 5.0f, 6.0f, 8.0f, -1.0f, nan, 1e30f,
                      std::numeric_limits<float>::infinity()}) {
    plugin->setParameter(kMenu, value);
  }
  // No dialog was recorded even though a handler is installed, so every one of those values was
  // rejected before any dialog was opened.
  EXPECT_TRUE(dialogs().empty());

  plugin->setParameter(kMenu, 0.99f);  // truncates to Save
  plugin->setParameter(kMenu, 1.0f);   // Load
  plugin->setParameter(kMenu, 7.5f);   // About
  // The dialogs come back in call order, and the About message is built from the effect name, the
  // vendor and the version 1605.
  const auto shown = dialogs();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].kind, kHvDialogSaveFile);
  EXPECT_EQ(shown[0].title, "Save Preset");
  EXPECT_EQ(shown[1].kind, kHvDialogOpenFile);
  EXPECT_EQ(shown[1].title, "Load Preset");
  EXPECT_EQ(shown[2].kind, kHvDialogMessage);
  EXPECT_EQ(shown[2].title, "HV Test");
  EXPECT_EQ(shown[2].message, "HV Test\nHalvern Software\nVersion 1605");
  EXPECT_EQ(shown[2].icon, kHvIconInformation);
}

// Entry 3 puts every parameter back to its default (gain 0.5, hidden 0.75) and the program name
// back to Default. It asks for one display update for the whole reset, not one per parameter.
TEST_F(Commands, InitializeRestoresDefaultsAndProgramName) {
  char name[] = "Mine";
  plugin->dispatch(effSetProgramName, 0, 0, name);
  plugin->setParameter(testfx::kGain, 0.9f);
  plugin->setParameter(testfx::kHidden, 0.1f);
  // Clearing here makes the single counted update belong to the reset alone.
  plugin->context().clearRecords();
  plugin->setParameter(kMenu, 3.0f);
  EXPECT_EQ(plugin->getParameter(testfx::kGain), 0.5f);
  EXPECT_EQ(plugin->getParameter(testfx::kHidden), 0.75f);
  EXPECT_EQ(plugin->programName(), "Default");
  EXPECT_EQ(plugin->context().recordsOf(audioMasterUpdateDisplay).size(), 1u);
}

// Settings entries 0, 1 and 2 each flip one flag: hard clip, slow meters and mouse wheel. Every
// change rewrites the whole file as CRLF lines in a fixed key order. Starting with all three on,
// entry 0 gives enableHardClip=0, then entries 1 and 2 turn the other two off.
TEST_F(Commands, GlobalSettingsToggleAndRewriteTheFile) {
  plugin->context().setDialogHandler(host::answerDialogs("", ""));
  plugin->setParameter(kSettings, 0.0f);  // hard clip off
  EXPECT_EQ(readFileBytes(home.settingsFile()),
            "enableHardClip=0\r\nenableSlowMeters=1\r\nenableMouseWheel=1\r\nscalingFactor=1\r\n");
  plugin->setParameter(kSettings, 1.0f);
  plugin->setParameter(kSettings, 2.0f);
  EXPECT_EQ(readFileBytes(home.settingsFile()),
            "enableHardClip=0\r\nenableSlowMeters=0\r\nenableMouseWheel=0\r\nscalingFactor=1\r\n");
  EXPECT_TRUE(dialogs().empty());

  // Entry 3 is a separator; 9 and beyond name nothing.
  for (float value : {3.0f, 9.0f, -1.0f}) plugin->setParameter(kSettings, value);
  EXPECT_TRUE(dialogs().empty());

  // A scale step writes the file and warns, also when the scale is unchanged.
  for (int repeat = 0; repeat < 2; ++repeat) plugin->setParameter(kSettings, 5.0f);
  EXPECT_NE(readFileBytes(home.settingsFile()).find("scalingFactor=1.25\r\n"), std::string::npos);
  // Both scale steps showed a dialog. The second one, which left the scale unchanged, is checked
  // to be the reload warning with the warning icon.
  const auto shown = dialogs();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].kind, kHvDialogMessage);
  EXPECT_EQ(shown[1].icon, kHvIconWarning);
  EXPECT_EQ(shown[1].title, "HV Test");
  EXPECT_EQ(shown[1].message,
            "All instances of the Halvern Effect plugins must\n"
            "be reloaded for this change to take full effect.");

  // A new instance reads what the first wrote.
  auto second = loadPlugin(HV_TEST_PLUGIN);
  // Entry 8 on a second instance writes a scale of 2 and keeps the three flags the first instance
  // turned off, so those flags reached it through the file.
  second->setParameter(kSettings, 8.0f);
  EXPECT_EQ(readFileBytes(home.settingsFile()),
            "enableHardClip=0\r\nenableSlowMeters=0\r\nenableMouseWheel=0\r\nscalingFactor=2\r\n");
}

// After ten thousand blocks the full text "10000/100" is ten characters. It arrives as nine
// characters and a terminator, so the host buffer is touched only through its tenth byte.
TEST_F(Commands, HostTextsAreCutAtTheirLimits) {
  // A long text is cut: the blocks count after ten thousand blocks.
  for (int block = 0; block < 10000; ++block) processBlock<float>(*plugin, {{}, {}, {}, {}});
  EXPECT_EQ(plugin->parameterDisplay(testfx::kBlocks), "10000/100");
  char text[64];
  std::memset(text, '#', sizeof text);
  plugin->dispatch(effGetParamDisplay, testfx::kBlocks, 0, text);
  EXPECT_EQ(std::strlen(text), 9u);
  EXPECT_EQ(text[10], '#');
  // A huge stored value stays stored, but its text is that of the value held to 1.
  plugin->setParameter(testfx::kGain, 1e30f);
  EXPECT_EQ(plugin->getParameter(testfx::kGain), 1e30f);
  EXPECT_EQ(plugin->parameterDisplay(testfx::kGain), "2.00");

  plugin->setParameter(testfx::kGain, 0.5f);
  EXPECT_EQ(plugin->parameterDisplay(testfx::kGain), "1.00");
  plugin->setParameter(testfx::kKeyMix, 1.0f);
  EXPECT_EQ(plugin->parameterDisplay(testfx::kKeyMix), "100.0 %");

  // The name buffer is filled with '#' so the check can show that the copy stops before byte 33.
  char name[64];
  std::memset(name, '#', sizeof name);
  plugin->dispatch(effGetEffectName, 0, 0, name);
  EXPECT_STREQ(name, "HV Test");
  EXPECT_EQ(name[33], '#');
}

}  // namespace
}  // namespace hv::test
