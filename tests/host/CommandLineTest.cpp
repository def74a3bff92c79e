// hv-host's command line: what it accepts and refuses, the input a script
// turns into, and whole commands run against the fixture effect.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <cairo.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/Signals.h"
#include "host/WavFile.h"
#include "host/app/Commands.h"
#include "host/app/EditorScript.h"
#include "host/app/Options.h"

namespace hv::host::app {
namespace {

// Wraps parseOptions and hands back its error text when asked for it; the optional is empty for
// any refused command line.
std::optional<Options> parse(std::vector<std::string> arguments, std::string* errorOut = nullptr) {
  std::string error;
  std::optional<Options> options = parseOptions(arguments, error);
  if (errorOut != nullptr) *errorOut = error;
  return options;
}

TEST(OptionsTest, ReadsSettingsTimeAndRendering) {
  const auto options = parse({"--rate", "44100", "--block", "64", "--set", "Gain=0.25", "--set",
                              "3=1e-1", "--tempo", "97.5", "--time-sig", "6/8", "--transport",
                              "start,recording", "--signal", "sweep:20:2000", "--sidechain",
                              "key.wav", "--double", "--output", "out.wav", "Effect.so"});
  ASSERT_TRUE(options.has_value());
  EXPECT_EQ(options->sampleRate, 44100.0);
  EXPECT_EQ(options->blockSize, 64);
  ASSERT_EQ(options->settings.size(), 2u);
  EXPECT_EQ(options->settings[0].target, "Gain");
  EXPECT_EQ(options->settings[0].value, 0.25f);
  EXPECT_EQ(options->settings[1].target, "3");
  // Index targets stay strings, such as "3", and values may use exponents: 1e-1 = 0.1.
  EXPECT_EQ(options->settings[1].value, 0.1f);
  EXPECT_EQ(options->time.tempo, 97.5);
  EXPECT_EQ(options->time.timeSigNumerator, 6);
  EXPECT_EQ(options->time.timeSigDenominator, 8);
  // "start" sets the playing and changed flags, and "recording" adds its own.
  EXPECT_EQ(options->time.transportFlags,
            kVstTransportPlaying | kVstTransportChanged | kVstTransportRecording);
  ASSERT_TRUE(options->inputSignal.has_value());
  EXPECT_EQ(options->inputSignal->kind, SignalKind::Sweep);
  EXPECT_EQ(options->sidechainFile, "key.wav");
  EXPECT_TRUE(options->doublePrecision);
  EXPECT_EQ(options->plugins, std::vector<std::string>{"Effect.so"});

  // Benchmarks: each plug-in's own settings follow it; automation is timed.
  const auto bench = parse({"--bench", "--bench-rounds", "5", "--bench-32", "--set", "Mix=1", "A.so",
                            "--plugin-set", "Gain=0.2", "--plugin-set", "4=1", "B.so", "C.so", "--plugin-set",
                            "Gain=0.7"});
  ASSERT_TRUE(bench.has_value());
  EXPECT_EQ(bench->benchRounds, 5);
  EXPECT_TRUE(bench->bench32Only);
  // There is one settings list per plug-in, in order: A gets Gain=0.2 and 4=1, B gets none, and C
  // gets Gain=0.7. The --set given before any plug-in stays in settings.
  ASSERT_EQ(bench->pluginSettings.size(), 3u);
  EXPECT_EQ(bench->pluginSettings[0].size(), 2u);
  EXPECT_EQ(bench->pluginSettings[0][1].target, "4");
  EXPECT_TRUE(bench->pluginSettings[1].empty());
  EXPECT_EQ(bench->pluginSettings[2][0].value, 0.7f);
  EXPECT_EQ(bench->settings.size(), 1u);
  // --set-at takes the seconds and then a setting, and needs a signal to render, here "program".
  const auto timed = parse({"E.so", "--signal", "program", "--set-at", "0.5", "Gain=0.25"});
  ASSERT_TRUE(timed.has_value());
  ASSERT_EQ(timed->timedSettings.size(), 1u);
  EXPECT_EQ(timed->timedSettings[0].seconds, 0.5);
  EXPECT_EQ(timed->timedSettings[0].setting.target, "Gain");

  // A name may itself hold "=": the value is after the last one.
  const auto named = parse({"--set", "A=B=0.5", "--no-time-info", "E.so"});
  ASSERT_TRUE(named.has_value());
  EXPECT_EQ(named->settings[0].target, "A=B");
  EXPECT_FALSE(named->time.enabled);
}

TEST(OptionsTest, ReadsTheEditorScriptWithItsModifiers) {
  const auto options = parse({"E.so", "--editor-png", "e.png", "--scale", "1.5", "--drag",
                              "10,20,0,-50", "--shift", "--wheel", "5,6,-2", "--key", "up", "--alt",
                              "--double-click", "1,2", "--idle", "4", "--click", "-3,4"});
  ASSERT_TRUE(options.has_value());
  EXPECT_EQ(options->scale, 1.5);
  // The script has six events: drag, wheel, key, double-click, idle and click. Each modifier flag
  // belongs to the event before it, so --shift marks the drag and --alt marks the key.
  ASSERT_EQ(options->script.size(), 6u);
  EXPECT_EQ(options->script[0].kind, EventKind::Drag);
  EXPECT_EQ(options->script[0].dy, -50);
  EXPECT_TRUE(options->script[0].shift);
  EXPECT_EQ(options->script[1].notches, -2);
  EXPECT_FALSE(options->script[1].shift);
  EXPECT_TRUE(options->script[2].alt);
  // script[4] is the idle, whose argument is a count.
  EXPECT_EQ(options->script[4].count, 4);
  // Coordinates may be negative.
  EXPECT_EQ(options->script[5].x, -3);
}

TEST(OptionsTest, RefusesMalformedCommandLines) {
  const std::vector<std::vector<std::string>> cases = {
      {},                                              // no plug-in
      {"E.so", "--rate"},                              // missing value
      {"E.so", "--rate", "fast"},                      // not a number
      {"E.so", "--block", "0"},
      {"E.so", "--block", "1.5"},
      {"E.so", "--set", "Gain"},                       // no value
      {"E.so", "--set", "=0.5"},                       // no name
      {"E.so", "--set", "Gain=high"},
      {"E.so", "--time-sig", "4"},
      {"E.so", "--transport", "rolling"},
      {"E.so", "--signal", "square"},
      {"E.so", "--input", "a.wav", "--signal", "sine"},
      {"E.so", "--output", "o.wav"},                   // nothing to render
      {"E.so", "--set-at", "1", "Gain=0.5"},           // nothing to render
      {"E.so", "--signal", "sine", "--set-at", "-1", "Gain=0.5"},
      {"E.so", "--signal", "sine", "--set-at", "1"},
      {"--plugin-set", "Gain=0.5", "E.so"},            // sets no plug-in
      {"--bench", "E.so", "--bench-rounds", "0"},
      {"--bench", "E.so", "--bench-rounds", "2.5"},
      {"A.so", "B.so"},                                // several without --bench
      {"E.so", "--click", "1,2"},                      // input without a picture
      {"E.so", "--editor-png", "e.png", "--scale", "1.3"},
      {"E.so", "--editor-png", "e.png", "--click", "1"},
      {"E.so", "--editor-png", "e.png", "--key", "F13"},
      {"E.so", "--editor-png", "e.png", "--shift"},    // modifies nothing
      {"E.so", "--frobnicate"},
      {"compare", "a.wav"},
      {"compare", "a.wav", "b.wav", "c.wav"},
      {"compare", "a.wav", "b.wav", "--tolerance", "-1"},
  };
  for (const auto& arguments : cases) {
    std::string error;
    std::string joined;
    // The joined arguments name the failing case in the message.
    for (const auto& argument : arguments) joined += argument + " ";
    EXPECT_FALSE(parse(arguments, &error).has_value()) << joined;
    EXPECT_FALSE(error.empty()) << joined;
  }
  // --help parses without a plug-in.
  EXPECT_TRUE(parse({"--help"}).value().help);
  // Several plug-ins are accepted once --bench is given.
  EXPECT_TRUE(parse({"--bench", "A.so", "B.so"}).has_value());
}

// Everything a script sends, in order.
class RecordingSink : public InputSink {
 public:
  void mouseDown(int x, int y, int32_t buttons) override { add("down", x, y, buttons); }
  void mouseUp(int x, int y, int32_t buttons) override { add("up", x, y, buttons); }
  void mouseMove(int x, int y, int32_t buttons) override { add("move", x, y, buttons); }
  void mouseLeave() override { add("leave", 0, 0, 0); }
  void wheel(int x, int y, int delta, int32_t buttons) override { add("wheel", x, y, buttons, delta); }
  void key(int32_t character, int32_t virtualKey, int32_t modifiers) override {
    add("key", character, virtualKey, modifiers);
  }
  std::string text() const { return events.str(); }

 private:
  // Each line reads name a b c, with d added only when it is non-zero. A wheel therefore prints
  // its delta last, and a key prints character, virtual key and modifiers.
  void add(const char* name, int a, int b, int32_t c, int d = 0) {
    events << name << " " << a << " " << b << " " << c;
    if (d != 0) events << " " << d;
    events << "\n";
  }
  std::ostringstream events;
};

TEST(EditorScriptTest, TurnsEventsIntoInputWithIdlesBetween) {
  const auto options = parse({"E.so", "--editor-png", "e.png", "--click", "5,6", "--ctrl",
                              "--double-click", "1,2", "--drag", "0,0,16,-8", "--shift", "--wheel",
                              "3,4,-2", "--key", "down", "--key", "a", "--leave"});
  ASSERT_TRUE(options.has_value());
  RecordingSink sink;
  int idles = 0;
  // runScript sends each event to the sink and calls the callback for every idle it wants.
  runScript(options->script, sink, [&idles] { ++idles; });
  const int L = kHvLeftButton, S = kHvShift, C = kHvControl, D = kHvDoubleClick;
  std::ostringstream expected;
  // A click first hovers with its modifiers and no button, then presses and releases with the left
  // button added. A double click is a plain click followed by a press that carries the
  // double-click flag.
  expected << "move 5 6 " << C << "\ndown 5 6 " << (L | C) << "\nup 5 6 " << (L | C) << "\n"
           << "move 1 2 0\ndown 1 2 " << L << "\nup 1 2 " << L << "\ndown 1 2 " << (L | D)
           << "\nup 1 2 " << L << "\n"
           << "move 0 0 " << S << "\ndown 0 0 " << (L | S) << "\n";
  // The drag takes eight steps of an eighth of the travel each, using integer division: step 1
  // reaches (2, -1) and step 8 reaches (16, -8).
  for (int step = 1; step <= 8; ++step) {
    expected << "move " << 16 * step / 8 << " " << -8 * step / 8 << " " << (L | S) << "\n";
  }
  // The drag releases at its end point. The wheel's -2 notches arrive as -240, 120 per notch, and
  // key "a" sends character 97 with no virtual key.
  expected << "up 16 -8 " << (L | S) << "\n"
           << "move 3 4 0\nwheel 3 4 0 -240\n"
           << "key 0 " << int{VKEY_DOWN} << " 0\nkey 97 0 0\nleave 0 0 0\n";
  EXPECT_EQ(sink.text(), expected.str());
  // Two after every event, one inside each click, one per drag step.
  EXPECT_EQ(idles, 7 * 2 + 2 + 8);
}

TEST(EditorScriptTest, ScaleCommandValuesSelectTheMenuEntries) {
  // The value is the scale times 4: 1.25 x 4 = 5 and 2.0 x 4 = 8.
  EXPECT_EQ(scaleCommandValue(1.0), 4.0f);
  EXPECT_EQ(scaleCommandValue(1.25), 5.0f);
  EXPECT_EQ(scaleCommandValue(1.75), 7.0f);
  EXPECT_EQ(scaleCommandValue(2.0), 8.0f);
}

class CommandTest : public ::testing::Test {
 protected:
  // Both streams are cleared, so each run's output is read on its own. A command line that fails
  // to parse fails the test and returns -1.
  int run(std::vector<std::string> arguments) {
    out.str("");
    err.str("");
    std::string error;
    const std::optional<Options> options = parseOptions(arguments, error);
    EXPECT_TRUE(options.has_value()) << error;
    return options ? runCommand(*options, out, err) : -1;
  }
  // Files go in the system's temporary folder, and each test removes the files it made.
  std::string temp(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
  }
  std::ostringstream out, err;
};

TEST_F(CommandTest, RendersThroughTheEffectAndWritesFloatOutputAndRecords) {
  const std::string output = temp("hv-host-command-render.wav");
  const std::string record = temp("hv-host-command-record.txt");
  // 0.01 s at 8000 Hz is 80 frames; --record writes a text log that the test searches afterwards.
  ASSERT_EQ(run({HV_FIXTURE_EFFECT, "--quiet", "--set", "Gain=0.5", "--signal", "impulse:1",
                 "--sidechain-signal", "impulse:0.5", "--length", "0.01", "--rate", "8000",
                 "--transport", "start", "--record", record, "--output", output}),
            0)
      << err.str();
  AudioData rendered;
  std::string error;
  ASSERT_TRUE(readWav(output, rendered, error)) << error;
  EXPECT_EQ(rendered.sampleRate, 8000);
  ASSERT_EQ(rendered.frames(), 80u);
  EXPECT_EQ(rendered.channels[0][0], 0.75);
  EXPECT_EQ(rendered.channels[1][1], 0.0);
  std::ifstream recorded(record);
  const std::string lines((std::istreambuf_iterator<char>(recorded)), std::istreambuf_iterator<char>());
  EXPECT_NE(lines.find("getTime index 0 value 3"), std::string::npos) << lines;
  std::filesystem::remove(output);
  std::filesystem::remove(record);
}

TEST_F(CommandTest, TimedSettingsArriveBeforeTheFirstBlockAtOrAfterTheirTime) {
  const std::string output = temp("hv-host-command-timed.wav");
  // 80 frames in blocks of 16; 0.0025 s is frame 20, so the change lands at frame 32.
  ASSERT_EQ(run({HV_FIXTURE_EFFECT, "--quiet", "--signal", "sine:100:0.5", "--length", "0.01", "--rate", "8000",
                 "--block", "16", "--set", "Gain=1", "--set-at", "0.0025", "Gain=0.5", "--output", output}),
            0)
      << err.str();
  AudioData rendered;
  std::string error;
  ASSERT_TRUE(readWav(output, rendered, error)) << error;
  SignalSpec sine;
  sine.frequency = 100.0;
  const AudioData input = generateSignal(sine, 8000, 80, 1);
  // Frame 0 is skipped. From frame 1 on, the output must equal gain times input, computed in float
  // and then widened to double before the exact comparison.
  for (size_t n = 1; n < 80; ++n) {
    const float gain = n < 32 ? 1.0f : 0.5f;
    ASSERT_EQ(rendered.channels[0][n], static_cast<double>(gain * static_cast<float>(input.channels[0][n]))) << n;
  }
  std::filesystem::remove(output);
  // An unknown name in a timed setting makes the run exit with 1.
  EXPECT_EQ(run({HV_FIXTURE_EFFECT, "--signal", "sine", "--set-at", "0", "Volume=1"}), 1);
}

TEST_F(CommandTest, PrintsIdentityAndParametersAndRefusesUnknownParameters) {
  // The lower-case name is accepted.
  ASSERT_EQ(run({HV_FIXTURE_EFFECT, "--set", "gain=0.5"}), 0) << err.str();
  EXPECT_NE(out.str().find("Unique ID:  \"HvFx\""), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Latency:    3 samples"), std::string::npos);
  EXPECT_NE(out.str().find("0.500000   half"), std::string::npos) << out.str();
  EXPECT_EQ(run({HV_FIXTURE_EFFECT, "--set", "Volume=0.5"}), 1);
  EXPECT_NE(err.str().find("no parameter Volume"), std::string::npos);
  EXPECT_EQ(run({HV_FIXTURE_EFFECT, "--set", "2=0.5"}), 1);  // indices 0 and 1 only
  EXPECT_EQ(run({"/nonexistent/Effect.so"}), 1);
  EXPECT_NE(err.str().find("cannot load"), std::string::npos);
}

TEST_F(CommandTest, CompareExitsByTheTolerance) {
  AudioData a;
  a.sampleRate = 48000;
  a.channels = {{0.0, 0.5, -0.25}};
  AudioData b = a;
  b.channels[0][2] = -0.2499;
  AudioData longer = a;
  longer.channels[0].push_back(0.0);
  std::string error;
  const std::string pathA = temp("hv-host-a.wav"), pathB = temp("hv-host-b.wav"),
                    pathLonger = temp("hv-host-longer.wav");
  ASSERT_TRUE(writeWav(pathA, a, SampleFormat::Float64, error));
  ASSERT_TRUE(writeWav(pathB, b, SampleFormat::Float64, error));
  ASSERT_TRUE(writeWav(pathLonger, longer, SampleFormat::Float64, error));
  EXPECT_EQ(run({"compare", pathA, pathA}), 0);
  // b's last sample differs by 1e-4, which is above the default tolerance, and the report names
  // frame 2, channel 1.
  EXPECT_EQ(run({"compare", pathA, pathB}), 1);
  EXPECT_NE(out.str().find("at frame 2, channel 1"), std::string::npos) << out.str();
  EXPECT_EQ(run({"compare", pathA, pathB, "--tolerance", "1e-3"}), 0);
  // Exit code 2 means the files can't be compared at all: lengths differ, whatever the tolerance,
  // or a file is missing.
  EXPECT_EQ(run({"compare", pathA, pathLonger, "--tolerance", "1"}), 2);
  EXPECT_EQ(run({"compare", pathA, "/nonexistent.wav"}), 2);
  for (const auto& path : {pathA, pathB, pathLonger}) std::filesystem::remove(path);
}

TEST_F(CommandTest, BenchmarksSeveralEffectsInOneRun) {
  ASSERT_EQ(run({"--bench", "--bench-seconds", "0.05", HV_FIXTURE_EFFECT, HV_FIXTURE_EFFECT}), 0);
  const std::string text = out.str();
  // Each copy gets a line of its own, found as two separate "Fixture (" entries.
  const size_t first = text.find("Fixture (");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find("Fixture (", first + 1), std::string::npos);
  EXPECT_NE(text.find("32-bit "), std::string::npos);
  EXPECT_NE(text.find(" ns/frame"), std::string::npos);
}

TEST_F(CommandTest, BenchmarkRoundsInterleaveEffectsWithTheirOwnSettingsOnAGivenSignal) {
  ASSERT_EQ(run({"--bench", "--bench-seconds", "0.02", "--bench-rounds", "3", "--bench-32", "--signal", "program",
                 HV_FIXTURE_EFFECT, "--plugin-set", "Gain=0.25", HV_FIXTURE_EFFECT}),
            0)
      << err.str();
  const std::string text = out.str();
  // --bench-32 drops the 64-bit measurement. A plug-in's label shows its own settings, and the
  // copy without any ends with its file name.
  EXPECT_NE(text.find("of signal per measurement, 3 rounds"), std::string::npos) << text;
  EXPECT_NE(text.find("Gain=0.25):  32-bit best "), std::string::npos) << text;
  EXPECT_NE(text.find(".so):  32-bit best "), std::string::npos) << text;
  EXPECT_NE(text.find(" median "), std::string::npos);
  EXPECT_EQ(text.find("64-bit"), std::string::npos);
  // An unknown parameter in a plug-in's own settings fails the benchmark.
  EXPECT_EQ(run({"--bench", HV_FIXTURE_EFFECT, "--plugin-set", "Volume=1"}), 1);
}

TEST_F(CommandTest, EditorPicturesNeedAnEditor) {
  // The fixture effect has no editor, so asking for its picture fails.
  EXPECT_EQ(run({HV_FIXTURE_EFFECT, "--quiet", "--editor-png", temp("hv-host-none.png")}), 1);
  EXPECT_NE(err.str().find("no editor"), std::string::npos);
}

#if !defined(_WIN32)
TEST_F(CommandTest, EditorPictureRunsTheScriptOffscreenAndPrintsAutomationAndDialogs) {
  const std::string png = temp("hv-host-editor.png");
  const std::string record = temp("hv-host-editor-record.txt");
  // The file is removed first, so the picture checked below is this run's.
  std::filesystem::remove(png);
  ASSERT_EQ(run({HV_FIXTURE_EDITOR, "--quiet", "--record", record, "--editor-png", png, "--scale",
                 "1.5", "--click", "20,30", "--shift", "--drag", "50,60,0,-16", "--wheel", "5,5,-2",
                 "--key", "up", "--alt"}),
            0)
      << err.str();
  const int L = kHvLeftButton, S = kHvShift;
  std::ostringstream expected;
  // The click's automation is wrapped in its own beginEdit and endEdit. The drag's edit stays open
  // through its 8 moves and ends before the wheel.
  expected << "Editor:     160 x 100, picture " << png << "\n"
           << "beginEdit 0\nautomate 0 0.125000\nautomate 4 " << (L | S) << ".000000\nendEdit 0\n"
           << "beginEdit 0\nautomate 0 0.312500\nautomate 4 " << L << ".000000\n";
  // Each drag step moves 2 pixels up from y 60, 16 pixels over 8 steps, and parameter 3 is
  // automated with 60 - 2 x step, the pointer's y after that step.
  for (int step = 1; step <= 8; ++step) expected << "automate 3 " << 60 - 2 * step << ".000000\n";
  expected << "endEdit 0\nautomate 1 -2.000000\n"
           << "automate 2 " << VKEY_UP * 10 + MODIFIER_ALTERNATE << ".000000\n"
           << "Dialog:     warning box \"Fixture\": \"Reload to apply the scale.\": OK\n";
  EXPECT_EQ(out.str(), expected.str());

  // The scale command went in before the editor opened: 1.5 is the menu's entry 6.
  std::ifstream recorded(record);
  const std::string lines((std::istreambuf_iterator<char>(recorded)), std::istreambuf_iterator<char>());
  EXPECT_NE(lines.find("automate index 5 value 0 opt 6\n"), std::string::npos) << lines;

  cairo_surface_t* picture = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(picture), 160);
  EXPECT_EQ(cairo_image_surface_get_height(picture), 100);
  // Reads one 4-byte pixel from the decoded surface, with rows stride bytes apart, so values
  // compare as 0xAARRGGBB words.
  const auto pixel = [picture](int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(picture);
    return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(picture) + x * 4);
  };
  EXPECT_EQ(pixel(0, 0), 0xff336699u);
  EXPECT_EQ(pixel(55, 65), 0xffff0000u);  // where the last press was
  cairo_surface_destroy(picture);
  std::filesystem::remove(png);
  std::filesystem::remove(record);
}

TEST_F(CommandTest, EditorPicturesOnLinuxAreTheSuitesOwn) {
  // A third-party editor wants a real X11 parent window.
  if (!std::filesystem::exists(HV_THIRD_PARTY_PLUGIN)) GTEST_SKIP();
  // The run exits with 1 and a message naming the limit.
  EXPECT_EQ(run({HV_THIRD_PARTY_PLUGIN, "--quiet", "--editor-png", temp("hv-host-other.png")}), 1);
  EXPECT_NE(err.str().find("only the suite's own editors"), std::string::npos) << err.str();
}
#endif

}  // namespace
}  // namespace hv::host::app
