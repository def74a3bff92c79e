// The data folder, "Settings.txt" and the shared number reader.
#include <clocale>
#include <cmath>
#include <limits>

#include "core/Settings.h"
#include "tests/support/PluginTest.h"
#include "tests/fixture/Plugin.h"

namespace hv::test {
namespace {

// Holds the four values one plugin instance ends up with after reading the settings, so each case
// can compare them field by field.
struct SettingsSnapshot {
  bool hardClip;
  bool slowMeters;
  bool mouseWheel;
  float scale;
};

// Builds a fresh instance, whose construction reads the settings, and copies out its values. The
// mouse-wheel flag comes from the global, not from globalSettings(). The data-home argument is
// unused, but the caller must hold one, so the read happens inside the temporary root.
SettingsSnapshot readBack(const ScopedDataHome&) {
  testfx::Plugin plugin(nullptr);
  return {plugin.globalSettings().enableHardClip, plugin.globalSettings().enableSlowMeters, enableMouseWheel,
          plugin.globalSettings().scalingFactor};
}

TEST(Settings, DefaultsWithoutAFile) {
  ScopedDataHome home;
  const SettingsSnapshot s = readBack(home);
  EXPECT_TRUE(s.hardClip);
  EXPECT_TRUE(s.slowMeters);
  EXPECT_TRUE(s.mouseWheel);
  EXPECT_EQ(s.scale, 1.0f);
  // Reading alone creates nothing: no folder appears under the root until a setting is written.
  EXPECT_FALSE(fs::exists(home.root / "Halvern Software"));
}

TEST(Settings, FileLinesAndTheirValues) {
  const struct {
    const char* file;
    SettingsSnapshot expected;
  } cases[] = {
      {"enableHardClip=0\r\nenableSlowMeters=0\r\nenableMouseWheel=0\r\nscalingFactor=1.5\r\n",
       {false, false, false, 1.5f}},
      {"enableHardClip=true\nenableSlowMeters=01\nenableMouseWheel=1 \n", {false, false, false, 1.0f}},
      // A blank before "=" makes an unknown key; after it, a value other than "1".
      {"enableHardClip =0\nenableSlowMeters= 1\nEnableMouseWheel=0\nno equals sign\n",
       {true, false, true, 1.0f}},
      {"enableHardClip=0\nenableHardClip=1\nscalingFactor=1.3", {true, true, true, 1.25f}},
      {"scalingFactor=1.99\n", {true, true, true, 1.875f}},
      {"scalingFactor=7\n", {true, true, true, 2.0f}},
      {"scalingFactor=0.5\n", {true, true, true, 1.0f}},
      {"scalingFactor=letters\n", {true, true, true, 1.0f}},
      {"scalingFactor=\n", {true, true, true, 1.0f}},
      {"scalingFactor=1.5abc\n", {true, true, true, 1.5f}},
      {"scalingFactor=1.375\n", {true, true, true, 1.375f}},
      {"scalingFactor=nan\n", {true, true, true, 1.0f}},
      {"enableHardClip=\n", {false, true, true, 1.0f}},
  };
  // Each case starts from its own empty data home. A boolean key is true only for the exact value
  // "1": "true", "01", "1 " and an empty value all give false. Unknown keys and lines without "="
  // leave the default, and a repeated key takes its last value. The scale keeps its leading number
  // and is cut down to a multiple of 0.125 (1.3 gives 1.25, 1.99 gives 1.875). It is capped at 2,
  // and it is 1 when below 1, empty or not a number.
  for (const auto& c : cases) {
    ScopedDataHome home;
    home.writeSettings(c.file);
    const SettingsSnapshot s = readBack(home);
    EXPECT_EQ(s.hardClip, c.expected.hardClip) << c.file;
    EXPECT_EQ(s.slowMeters, c.expected.slowMeters) << c.file;
    EXPECT_EQ(s.mouseWheel, c.expected.mouseWheel) << c.file;
    EXPECT_EQ(s.scale, c.expected.scale) << c.file;
  }
}

TEST(Settings, EveryNewInstanceResetsTheMouseWheelFlagBeforeReading) {
  ScopedDataHome home;
  // The global is cleared first, so a true result shows that the new instance set it back rather
  // than inheriting it.
  enableMouseWheel = false;
  EXPECT_TRUE(readBack(home).mouseWheel);
}

TEST(Settings, FirstChangeCreatesTheFoldersInTheDataHome) {
  ScopedDataHome home;
  auto plugin = loadPlugin(HV_TEST_PLUGIN);
  // Changing the value at index 1001 triggers a write. The expected bytes show that all four keys
  // are written with CRLF line ends, and a scale of 1 is printed as "1".
  plugin->setParameter(1001, 1.0f);
  EXPECT_TRUE(fs::is_directory(home.effectsFolder()));
  EXPECT_EQ(readFileBytes(home.settingsFile()),
            "enableHardClip=1\r\nenableSlowMeters=0\r\nenableMouseWheel=1\r\nscalingFactor=1\r\n");
  // Nothing but the file itself is left behind in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(home.effectsFolder()), fs::directory_iterator()), 1);
}

TEST(Settings, PortableFolderBesideTheLibrary) {
  ScopedDataHome home;
  const fs::path folder = home.root / "portable";
  fs::create_directories(folder);
  const fs::path library = folder / fs::path(HV_TEST_PLUGIN).filename();
  // The library is copied into a folder of its own so the test controls what lies beside it.
  fs::copy_file(HV_TEST_PLUGIN, library);

  // Without "HV Data" nothing is created beside the library.
  {
    auto plugin = loadPlugin(library.string());
    plugin->setParameter(1001, 0.0f);
    EXPECT_FALSE(fs::exists(folder / "HV Data"));
    // Without a portable folder, the write still lands in the data home.
    EXPECT_TRUE(fs::exists(home.settingsFile()));
  }
  // Clears the data home, so the next check can only pass through a fresh write.
  fs::remove_all(home.root / "Halvern Software");

  // "HV Data" (a folder, not a file of that name) is read and written.
  std::ofstream(folder / "HV Data") << "a file, not a folder";
  {
    auto plugin = loadPlugin(library.string());
    plugin->setParameter(1001, 0.0f);
    // A plain file named "HV Data" is not taken as the portable folder, so the write again goes to
    // the data home.
    EXPECT_TRUE(fs::exists(home.settingsFile()));
  }
  fs::remove(folder / "HV Data");
  fs::remove_all(home.root / "Halvern Software");
  fs::create_directories(folder / "HV Data");
  // With a real folder holding its own file, that file is read (hard clip off) and then rewritten
  // in place with every key.
  std::ofstream(folder / "HV Data" / "Settings.txt", std::ios::binary) << "enableHardClip=0\r\n";
  {
    auto plugin = loadPlugin(library.string());
    plugin->setParameter(1001, 1.0f);
  }
  EXPECT_EQ(readFileBytes(folder / "HV Data" / "Settings.txt"),
            "enableHardClip=0\r\nenableSlowMeters=0\r\nenableMouseWheel=1\r\nscalingFactor=1\r\n");
  // The data home stays untouched while the portable folder is in use.
  EXPECT_FALSE(fs::exists(home.root / "Halvern Software"));
}

TEST(ParseFloat, LongestLeadingDecimalNumber) {
  // No case can parse to this negative fallback, so getting it back shows that no number was
  // found.
  const float fallback = -7.0f;
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const wchar_t* text;
    float expected;
  } cases[] = {
      {L"0.25", 0.25f},          {L"  \t12.5 dB", 12.5f},   {L"+3", 3.0f},
      {L"-0.5e1", -5.0f},        {L"1e", 1.0f},             {L"1e+", 1.0f},
      {L"2E-2x", 0.02f},         {L".5", 0.5f},             {L"5.", 5.0f},
      {L"1.5=1", 1.5f},          {L"0x10", 0.0f},           {L"1,5", 1.0f},
      {L"", fallback},           {L".", fallback},          {L"-", fallback},
      {L"inf", fallback},        {L"nan", fallback},        {L"abc", fallback},
      {L"e5", fallback},         {L"1e999", inf},           {L"-1e999", -inf},
      {L"1e-999", 0.0f},         {L"0.1", 0.1f},            {L"16777217", 16777216.0f},
  };
  // Leading blanks and a sign are accepted. Parsing stops at the first character that cannot
  // extend the number: an exponent without digits is dropped ("1e" gives 1), and hex or a decimal
  // comma stop after the first digit. Words such as inf and nan give the fallback. Overflow gives
  // signed infinity and underflow gives zero, while 16777217 rounds to the nearest float,
  // 16777216.
  for (const auto& c : cases) EXPECT_EQ(parseFloat(c.text, fallback), c.expected) << c.text;
}

TEST(ParseFloat, IgnoresTheCLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // setlocale can return null, and its returned string may be overwritten by the next call, so a
  // copy is taken before switching.
  const std::string saved = old != nullptr ? old : "C";
  bool switched = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
    if (std::setlocale(LC_ALL, name) != nullptr) {
      switched = true;
      break;
    }
  // The skip happens before any locale was switched, so there is nothing to restore.
  if (!switched) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(parseFloat(L"0.75", 0.0f), 0.75f);
  // EXPECT_EQ does not abort the test, so this restore runs even when the check fails.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace hv::test
