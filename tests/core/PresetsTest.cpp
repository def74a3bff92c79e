// Preset text, files and the dialogs around them.
#include "core/Presets.h"
#include "tests/support/PluginTest.h"
#include "tests/fixture/Plugin.h"

namespace hv::test {
namespace {

// The plugin object is built directly, not loaded through a host. home is declared first so its
// folder exists before the plugin is constructed. path() turns a name under the home root into the
// wide path that the preset functions take.
class PresetFiles : public ::testing::Test {
 protected:
  std::wstring path(const std::string& name) { return (home.root / name).wstring(); }
  // Opened in binary mode, so the CRLF and LF endings in a test's bytes reach the file exactly as
  // written.
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(home.root / name, std::ios::binary) << bytes;
  }
  ScopedDataHome home;
  testfx::Plugin plugin{nullptr};
};

// savePresetFile returns false when it succeeds. Each line is Key=value with six decimals and
// CRLF, in index order, and a tiny negative bypass prints as -0.000000. The hidden parameter has
// no key, so it writes no line. Saving leaves the program name as it was.
TEST_F(PresetFiles, SavedTextHasOneLinePerKeyInIndexOrder) {
  plugin.storeValue(testfx::kGain, 1.5f);
  plugin.storeValue(testfx::kKeyMix, 0.125f);
  plugin.storeValue(testfx::kBypass, -0.0000004f);
  EXPECT_FALSE(savePresetFile(plugin, path("a.q99")));
  EXPECT_EQ(readFileBytes(home.root / "a.q99"),
            "Bypass=-0.000000\r\nGain=1.500000\r\nKeyMix=0.125000\r\nLong=0.250000\r\n"
            "ForceClip=0.000000\r\nStarts=0.000000\r\nBlocks=0.000000\r\nLoMeter=0.000000\r\n");
  EXPECT_STREQ(plugin.currentProgramName(), "Default");
}

// KeyMix=0.25=1 still gives 0.25. Unknown keys, keys that differ in case and lines without '=' are
// skipped, and the last line needs no line feed. ForceClip=letters leaves 0. Every parameter the
// file does not name goes back to its default, so an empty file resets all of them.
TEST_F(PresetFiles, LoadingSetsNamedValuesAndDefaultsTheRest) {
  plugin.storeValue(testfx::kLongName, 0.9f);
  plugin.storeValue(testfx::kHidden, 0.1f);
  write("b.q99",
        "KeyMix=0.25=1\r\nOther=0.3\r\ngain=0.9\r\nno equals\r\nBypass=1.5\r\n"
        "ForceClip=letters\r\nLoMeter=0.125");  // last line without a line feed
  EXPECT_EQ(loadPresetFile(plugin, path("b.q99"), L"q99"), kPresetLoaded);
  EXPECT_EQ(plugin.storedValue(testfx::kKeyMix), 0.25f);
  EXPECT_EQ(plugin.storedValue(testfx::kGain), 0.5f);    // key differs in case: skipped
  EXPECT_EQ(plugin.storedValue(testfx::kBypass), 1.5f);  // not clamped
  EXPECT_EQ(plugin.storedValue(testfx::kForceClip), 0.0f);
  EXPECT_EQ(plugin.storedValue(testfx::kLoMeter), 0.125f);
  EXPECT_EQ(plugin.storedValue(testfx::kLongName), 0.25f);
  EXPECT_EQ(plugin.storedValue(testfx::kHidden), 0.75f);  // no key: back to its default

  plugin.storeValue(testfx::kGain, 0.9f);
  write("empty.q99", "");
  EXPECT_EQ(loadPresetFile(plugin, path("empty.q99"), L"q99"), kPresetLoaded);
  EXPECT_EQ(plugin.storedValue(testfx::kGain), 0.5f);
}

// The extension check is case-sensitive and looks only at the final name, so dir.q99/inside and
// name.q99. fail it. A missing file, a folder, and a file of (1 << 20) + 1 bytes cannot be opened.
// Every refusal leaves gain at 0.5. savePresetFile returns true when saving into a missing folder
// fails.
TEST_F(PresetFiles, RefusedFiles) {
  write("upper.Q99", "Gain=0.1\r\n");
  write("big.q99", std::string((1 << 20) + 1, ' '));
  fs::create_directories(home.root / "dir.q99");
  const struct {
    std::string name;
    int expected;
  } cases[] = {
      {"upper.Q99", kPresetWrongExtension},
      {"no-extension", kPresetWrongExtension},
      {"dir.q99/inside", kPresetWrongExtension},
      {"missing.q99", kPresetCannotOpen},
      {"big.q99", kPresetCannotOpen},
      {"dir.q99", kPresetCannotOpen},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(loadPresetFile(plugin, path(c.name), L"q99"), c.expected) << c.name;
    EXPECT_EQ(plugin.storedValue(testfx::kGain), 0.5f) << c.name;
  }
  EXPECT_TRUE(savePresetFile(plugin, path("missing-folder/x.q99")));
  EXPECT_TRUE(hasExtension(L"name.tar.q99", L"q99"));
  EXPECT_FALSE(hasExtension(L"name.q99.", L"q99"));
}

// When the target is a folder the save reports failure, the folder and its contents stay, and no
// temporary file is left in the root.
TEST_F(PresetFiles, FailedSaveLeavesNothingBehind) {
  // The final rename cannot replace a folder: the save fails after writing.
  fs::create_directories(home.root / "taken.q99" / "inside");
  EXPECT_TRUE(savePresetFile(plugin, path("taken.q99")));
  EXPECT_TRUE(fs::is_directory(home.root / "taken.q99" / "inside"));
  for (const auto& entry : fs::directory_iterator(home.root))
    EXPECT_EQ(entry.path().filename(), "taken.q99") << "left behind: " << entry.path();
}

// answer() installs a handler that gives the save path to save dialogs and the open path to open
// dialogs. An empty path is passed through as given.
class PresetDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin = loadPlugin(HV_TEST_PLUGIN);
    ASSERT_TRUE(plugin);
  }
  void answer(const fs::path& save, const fs::path& open) {
    plugin->context().setDialogHandler(host::answerDialogs(save.string(), open.string()));
  }
  ScopedDataHome home;
  std::unique_ptr<host::Instance> plugin;
};

// While the Presets folder under the effects folder is missing, the save dialog proposes the bare
// program name with no starting folder. Once the folder exists, it proposes the name inside that
// folder. The filter and default extension come from q99.
TEST_F(PresetDialogs, SaveProposesTheProgramNameInThePresetsFolder) {
  const fs::path presets = home.effectsFolder() / "Presets";
  char name[] = "My Sound";
  plugin->dispatch(effSetProgramName, 0, 0, name);
  answer(home.root / "saved.q99", "");
  plugin->setParameter(testfx::kGain, 0.75f);
  plugin->setParameter(1000, 0.0f);
  auto shown = plugin->context().dialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].initialName, "My Sound");
  EXPECT_EQ(shown[0].initialFolder, "");
  EXPECT_EQ(shown[0].filterName, "Test (*.q99)");
  EXPECT_EQ(shown[0].filterPattern, "*.q99");
  EXPECT_EQ(shown[0].defaultExtension, "q99");
  EXPECT_NE(readFileBytes(home.root / "saved.q99").find("Gain=0.750000\r\n"), std::string::npos);
  EXPECT_EQ(plugin->programName(), "My Sound");

  fs::create_directories(presets);
  plugin->setParameter(1000, 0.0f);
  shown = plugin->context().dialogs();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].initialName, (presets / "My Sound").string());
  EXPECT_EQ(shown[1].initialFolder, presets.string());
}

// An answer without an extension has .q99 appended before the file is written.
TEST_F(PresetDialogs, SaveWithoutAnExtensionAddsIt) {
  answer(home.root / "plain", "");
  plugin->setParameter(1000, 0.0f);
  EXPECT_TRUE(fs::exists(home.root / "plain.q99"));
}

// Each case first shows the file dialog and then an Error message with the information icon, so
// every case adds exactly two dialogs. A file with another extension is reported as not for this
// plugin, and gain keeps its default throughout.
TEST_F(PresetDialogs, FailuresAreReportedInMessageBoxes) {
  std::ofstream(home.root / "other.q01") << "Gain=0.1\n";
  const struct {
    float command;
    fs::path save;
    fs::path open;
    const char* message;
  } cases[] = {
      {0.0f, home.root / "no-folder" / "x.q99", "", "The preset could not be saved."},
      {1.0f, "", home.root / "missing.q99", "The preset could not be loaded."},
      {1.0f, "", home.root / "other.q01", "The selected preset was not for this plugin."},
  };
  for (const auto& c : cases) {
    answer(c.save, c.open);
    const size_t before = plugin->context().dialogs().size();
    plugin->setParameter(1000, c.command);
    const auto shown = plugin->context().dialogs();
    ASSERT_EQ(shown.size(), before + 2) << c.message;
    EXPECT_EQ(shown.back().kind, kHvDialogMessage);
    EXPECT_EQ(shown.back().title, "Error");
    EXPECT_EQ(shown.back().message, c.message);
    EXPECT_EQ(shown.back().icon, kHvIconInformation);
  }
  EXPECT_EQ(plugin->getParameter(testfx::kGain), 0.5f);
}

// A successful load sets the values named in the file and asks for a single display update
// covering all of them.
TEST_F(PresetDialogs, LoadResendsEveryValue) {
  std::ofstream(home.root / "p.q99", std::ios::binary) << "Gain=0.2\r\nKeyMix=1\r\n";
  answer("", home.root / "p.q99");
  plugin->context().clearRecords();
  plugin->setParameter(1000, 1.0f);
  EXPECT_EQ(plugin->getParameter(testfx::kGain), 0.2f);
  EXPECT_EQ(plugin->getParameter(testfx::kKeyMix), 1.0f);
  EXPECT_EQ(plugin->context().recordsOf(audioMasterUpdateDisplay).size(), 1u);
  // Cancelling changes nothing.
  plugin->context().setDialogHandler(host::cancelDialogs());
  plugin->setParameter(1000, 1.0f);
  EXPECT_EQ(plugin->getParameter(testfx::kGain), 0.2f);
}

}  // namespace
}  // namespace hv::test
