// The logo menu and its "Global Settings" submenu: entries, check marks read
// from the settings each time it opens, the commands they send, and the
// dialogs and message boxes those commands show (answered by the host).
#include <filesystem>

#include "CFrame.h"
#include "MenuOverlay.h"
#include "editor/ActionMenu.h"
#include "tests/support/Automation.h"
#include "tests/support/EditorRig.h"
#include "tests/fixture/Window.h"
#include "tests/fixture/Plugin.h"

namespace hv::test {
namespace {

// The centre of the logo's rectangle at scale 1. Clicking there opens the menu.
constexpr CPoint kLogo{432, 212};  // (412, 204, 452, 220)

using Rig = EditorRig<InProcessRig<testfx::Plugin>, testfx::Editor>;

// Each test gets a fresh rig with its editor open. The helpers drive the logo menu only through
// clicks and pointer moves, as a user would.
class MenuTest : public ::testing::Test {
 protected:
  gui::MenuOverlay& overlay() { return rig->editor()->getFrame()->getMenuOverlay(); }
  // Returns the first ActionMenu among the frame's views, or null if there is none.
  ActionMenu* menu() {
    CFrame* frame = rig->editor()->getFrame();
    for (int32_t i = 0; i < frame->getNbViews(); ++i)
      if (auto* found = dynamic_cast<ActionMenu*>(frame->getView(i))) return found;
    return nullptr;
  }
  void openMenu() {
    rig->click(kLogo.h, kLogo.v);
    ASSERT_TRUE(overlay().isOpen());
  }
  // An empty rectangle means there is no item at that column and index, so the test stops instead
  // of clicking nowhere.
  void clickItem(int column, int index) {
    const CRect item = overlay().getItemRect(column, index);
    ASSERT_FALSE(item.isEmpty());
    rig->click((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  }
  void pickMain(int index) {
    openMenu();
    clickItem(0, index);
  }
  // The submenu column opens only when the pointer rests on its entry. So the pointer moves there
  // first, and a second column must exist before the click.
  void pickSetting(int index) {
    openMenu();
    const CRect entry = overlay().getItemRect(0, kMenuGlobalSettings);
    rig->move(entry.left + 4, (entry.top + entry.bottom) / 2);
    ASSERT_EQ(overlay().getColumnCount(), 2);
    clickItem(1, index);
  }
  // Reads the check marks afresh on each call, since they are taken from the settings each time
  // the menu opens.
  std::vector<bool> settingsChecks() {
    std::vector<bool> checks;
    COptionMenu* submenu = menu()->getSettingsMenu();
    for (int32_t i = 0; i < submenu->getNbEntries(); ++i) checks.push_back(submenu->isCheckEntry(i));
    return checks;
  }
  std::vector<host::DialogRecord> dialogs() { return rig->context().dialogs(); }

  void SetUp() override {
    rig = std::make_unique<Rig>();
    rig->open();
  }

  std::unique_ptr<Rig> rig;
};

TEST_F(MenuTest, EntriesAndSubmenuAreTheSuitesOwn) {
  openMenu();
  COptionMenu* main = overlay().getColumnMenu(0);
  const char* titles[] = {"Save Preset...", "Load Preset...", "-", "Initialize", "-", "Global Settings", "-",
                          "About"};
  ASSERT_EQ(main->getNbEntries(), 8);
  for (int32_t i = 0; i < 8; ++i) EXPECT_STREQ(main->getEntry(i), titles[i]) << i;
  COptionMenu* submenu = main->getSubMenu(kMenuGlobalSettings);
  ASSERT_NE(submenu, nullptr);
  EXPECT_EQ(submenu->getTag(), 1001);
  const char* settings[] = {"Enable +3dB Hard Clip", "Enable Slow Meters", "Enable Mouse Wheel Support", "-",
                            "Scale to 100%", "Scale to 125%", "Scale to 150%", "Scale to 175%",
                            "Scale to 200%"};
  ASSERT_EQ(submenu->getNbEntries(), 9);
  for (int32_t i = 0; i < 9; ++i) EXPECT_STREQ(submenu->getEntry(i), settings[i]) << i;
  // Indices 2, 4 and 6 are separators and 5 opens the submenu, so none of them can be picked.
  for (int32_t i : {2, 4, 5, 6}) EXPECT_FALSE(main->isPickable(i)) << i;
  // Fresh settings check hard clip, slow meters, mouse wheel and scale 100%. Index 3 is the
  // separator.
  EXPECT_EQ(settingsChecks(), (std::vector<bool>{true, true, true, false, true, false, false, false, false}));
}

// Menu picks are commands (1000, 1001), not parameters: the plug-in runs
// them, and the host, which would index its parameter table with the index,
// hears of none of them.
TEST_F(MenuTest, InitializeIsCommand1000UnreportedAndTheViewsFollow) {
  // The knob's picture at its default, captured before the gain moves away from it.
  const std::vector<uint32_t> defaultKnob = rig->area({24, 32, 88, 96});
  rig->plugin->setParameter(testfx::kGain, 0.9f);
  rig->idle();
  const std::vector<uint32_t> logo = rig->area({412, 204, 452, 220});
  rig->context().clearRecords();
  pickMain(kMenuInitialize);
  // There must be no automation at all: the reset must not reach the host as a parameter change.
  EXPECT_EQ(describe(rig->automation()), Lines{});
  EXPECT_EQ(rig->plugin->getParameter(testfx::kGain), 0.5f);
  rig->idle();
  EXPECT_EQ(rig->area({24, 32, 88, 96}), defaultKnob);
  EXPECT_EQ(rig->area({412, 204, 452, 220}), logo);  // the logo never shows a picked title
}

TEST_F(MenuTest, SettingsPickIsCommand1001AndItsMarkFollowsAtTheNextOpening) {
  pickSetting(kSettingSlowMeters);
  EXPECT_EQ(describe(rig->automation()), Lines{});
  EXPECT_FALSE(rig->plugin->globalSettings().enableSlowMeters);
  // The pick is written to the settings file at once, as enableSlowMeters=0.
  EXPECT_NE(readFileBytes(rig->home.settingsFile()).find("enableSlowMeters=0"), std::string::npos);
  openMenu();
  EXPECT_EQ(settingsChecks(), (std::vector<bool>{true, false, true, false, true, false, false, false, false}));
  // This editor keeps its meter speed; an instance created now gets the fast one.
  EXPECT_EQ(rig->editor()->getMeterDecay(), 0.01f);
  testfx::Plugin later(nullptr);
  EXPECT_EQ(static_cast<testfx::Editor*>(later.getEditor())->getMeterDecay(), 0.08f);
  EXPECT_EQ(rig->editor()->getMeterDecay(), 0.01f);
}

TEST_F(MenuTest, MouseWheelSettingDecidesTheFocusRule) {
  EXPECT_TRUE(rig->editor()->takesFocusOnHover());
  pickSetting(kSettingMouseWheel);
  EXPECT_FALSE(rig->editor()->takesFocusOnHover());
  openMenu();
  EXPECT_FALSE(settingsChecks()[kSettingMouseWheel]);
}

TEST_F(MenuTest, ScalePickWarnsAndAppliesAtTheNextOpen) {
  // kSettingScale100 + 2 is the "Scale to 150%" entry.
  pickSetting(kSettingScale100 + 2);
  EXPECT_EQ(describe(rig->automation()), Lines{});
  EXPECT_EQ(rig->plugin->globalSettings().scalingFactor, 1.5f);
  const auto shown = dialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, kHvDialogMessage);
  EXPECT_EQ(shown[0].icon, kHvIconWarning);
  EXPECT_EQ(shown[0].title, "HV Test");
  EXPECT_EQ(shown[0].message,
            "All instances of the Halvern Effect plugins must\nbe reloaded for this change to take full effect.");
  EXPECT_EQ(rig->width(), 480);  // the open window keeps its size
  rig->close();
  rig->open();
  // At 1.5 the 480 by 240 window reopens as 720 by 360.
  EXPECT_EQ(rig->width(), 720);
  EXPECT_EQ(rig->height(), 360);
  // The logo has moved with the scale, so its click point is scaled too. The check now sits on
  // index 6, 150%.
  rig->click(kLogo.h * 3 / 2, kLogo.v * 3 / 2);
  EXPECT_EQ(settingsChecks(), (std::vector<bool>{true, true, true, false, false, false, true, false, false}));
}

TEST_F(MenuTest, AboutShowsTheEffectVendorAndVersion) {
  pickMain(kMenuAbout);
  const auto shown = dialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, kHvDialogMessage);
  EXPECT_EQ(shown[0].title, "HV Test");
  EXPECT_EQ(shown[0].message, "HV Test\nHalvern Software\nVersion 1605");
}

TEST_F(MenuTest, PresetsSaveAndLoadThroughTheHostsDialogs) {
  const std::filesystem::path preset = rig->home.root / "mine.q99";
  rig->plugin->setParameter(testfx::kGain, 0.8f);
  // answerDialogs takes the save answer first and the open answer second, as its two uses here
  // show.
  rig->context().setDialogHandler(host::answerDialogs(preset.string(), ""));
  pickMain(kMenuSavePreset);
  ASSERT_EQ(dialogs().size(), 1u);
  const host::DialogRecord save = dialogs()[0];
  EXPECT_EQ(save.kind, kHvDialogSaveFile);
  EXPECT_EQ(save.title, "Save Preset");
  EXPECT_EQ(save.filterName, "Test (*.q99)");
  EXPECT_EQ(save.filterPattern, "*.q99");
  EXPECT_EQ(save.defaultExtension, "q99");
  // The saved file holds the gain as a text line with six decimals, ending in CR LF.
  EXPECT_NE(readFileBytes(preset).find("Gain=0.800000\r\n"), std::string::npos);

  rig->idle();
  const std::vector<uint32_t> turned = rig->area({24, 32, 88, 96});
  // Moving the gain away makes the load visible: it must come back to 0.8 and redraw the knob as
  // it was.
  rig->plugin->setParameter(testfx::kGain, 0.1f);
  rig->context().setDialogHandler(host::answerDialogs("", preset.string()));
  pickMain(kMenuLoadPreset);
  ASSERT_EQ(dialogs().size(), 2u);
  EXPECT_EQ(dialogs()[1].kind, kHvDialogOpenFile);
  EXPECT_EQ(dialogs()[1].title, "Load Preset");
  EXPECT_FLOAT_EQ(rig->plugin->getParameter(testfx::kGain), 0.8f);
  rig->idle();
  EXPECT_EQ(rig->area({24, 32, 88, 96}), turned);  // every value re-sent reaches the views
}

// One failing preset operation: the menu entry, the file names the save and open dialogs answer
// with, and the expected error text.
struct FailureCase {
  const char* name;
  int entry;
  const char* save;
  const char* open;
  const char* message;
};

class PresetFailureTest : public MenuTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PresetFailureTest, ShowsTheErrorBox) {
  const FailureCase& c = GetParam();
  const std::string folder = rig->home.root.string();
  // The load cases get a file from another effect, with the .q01 extension and a gain line.
  if (c.entry == kMenuLoadPreset) std::ofstream(folder + "/other.q01") << "Gain=0.1\r\n";
  // An empty name stays empty instead of becoming the bare folder path.
  auto inFolder = [&](const char* name) { return name[0] == 0 ? std::string() : folder + "/" + name; };
  rig->context().setDialogHandler(host::answerDialogs(inFolder(c.save), inFolder(c.open)));
  pickMain(c.entry);
  const auto shown = dialogs();
  // The file dialog is the first record and the error box is the second.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].kind, kHvDialogMessage);
  EXPECT_EQ(shown[1].icon, kHvIconInformation);
  EXPECT_EQ(shown[1].title, "Error");
  EXPECT_EQ(shown[1].message, c.message);
  // After a failure the gain is still at its default, 0.5.
  EXPECT_EQ(rig->plugin->getParameter(testfx::kGain), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, PresetFailureTest,
    ::testing::Values(
        FailureCase{"SaveIntoAMissingFolder", kMenuSavePreset, "missing/folder/x.q99", "",
                    "The preset could not be saved."},
        FailureCase{"LoadAnotherEffectsPreset", kMenuLoadPreset, "", "other.q01",
                    "The selected preset was not for this plugin."},
        FailureCase{"LoadAMissingFile", kMenuLoadPreset, "", "gone.q99", "The preset could not be loaded."}),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

TEST(MenuScaleTest, AScaleBetweenTheStepsOpensAtItsSizeWithNoScaleChecked) {
  // 1.375 lies between the menu's scale steps. Hard clip is off and the other two flags are on.
  Rig rig({.settingsFile = "enableHardClip=0\r\nenableSlowMeters=1\r\nenableMouseWheel=1\r\nscalingFactor=1.375\r\n"});
  rig.open();
  // 480 × 1.375 = 660 and 240 × 1.375 = 330.
  EXPECT_EQ(rig.width(), 660);
  EXPECT_EQ(rig.height(), 330);
  // Integer scaling moves the logo point to (594, 291), inside the logo scaled by 1.375.
  rig.click(kLogo.h * 1375 / 1000, kLogo.v * 1375 / 1000);
  auto* submenu = rig.editor()->getFrame()->getMenuOverlay().getColumnMenu(0)->getSubMenu(kMenuGlobalSettings);
  ASSERT_NE(submenu, nullptr);
  EXPECT_FALSE(submenu->isCheckEntry(kSettingHardClip));
  EXPECT_TRUE(submenu->isCheckEntry(kSettingSlowMeters));
  // No scale entry is checked, because none of them equals 1.375.
  for (int32_t i = kSettingScale100; i <= kSettingScale200; ++i) EXPECT_FALSE(submenu->isCheckEntry(i)) << i;
}

}  // namespace
}  // namespace hv::test
