// Bad input from hosts, presets and the data folder, each a row of one
// table, tried on every effect through its real entry: no crash, no hang,
// output that equals what a sane host would have got, files intact. Stored
// values outside 0..1 are the rows of ParameterValuesTest.cpp.
#include <sys/stat.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "core/CommandTags.h"
#include "core/InputGuard.h"
#include "core/KeyedPluginBase.h"
#include "host/HostContext.h"
#include "tests/suite/EffectList.h"
#include "tests/suite/InputChange.h"
#include "tests/suite/Render.h"
#include "tests/suite/SwitchCover.h"
#include "tests/support/AllocationCounter.h"

namespace hv::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr size_t kBlock = 512;

const EffectInfo& infoOf(const EffectUnderTest& effect) { return *effect.info; }
bool keyed(const EffectUnderTest& effect) { return infoOf(effect).numInputs == 4; }

// Every section at work: each knob turned to 0.3, each switch at its last
// position, except Listen, which would put the key in place of the output,
// and a switch to noise seeded per instance, where two instances differ.
std::vector<Setting> working(const EffectUnderTest& effect) {
  std::vector<Setting> settings;
  const EffectInfo& info = infoOf(effect);
  for (int i = 1; i < info.numParams(); ++i) {
    if (keyed(effect) && i == keyed::kListen) continue;
    if (i == info.noiseSwitch) continue;
    const SwitchReading& reading = info.parameters[static_cast<size_t>(i)].reading;
    settings.push_back({i, reading.isSwitch() ? reading.valueOf(reading.positions - 1) : 0.3f});
  }
  return settings;
}

std::unique_ptr<host::Instance> start(const EffectUnderTest& effect) {
  auto plugin = loadPlugin(effect.deliverable);
  if (!plugin) return plugin;
  plugin->setSampleRate(48000.0f);
  plugin->setBlockSize(static_cast<VstInt32>(kBlock));
  for (const Setting& s : working(effect)) plugin->setParameter(s.index, s.value);
  plugin->resume();
  return plugin;
}

// Blocks of noise on the main inputs; inputs 3 and 4 take `key`, or are
// left without buffers when `key` is null. Returns the left output.
std::vector<float> run(host::Instance& plugin, int blocks, const std::vector<float>* key, uint64_t seed = 3) {
  NoiseGenerator noise(seed);
  std::vector<float> left(kBlock), right(kBlock), outLeft(kBlock), outRight(kBlock), all;
  std::vector<float> keyLeft = key != nullptr ? *key : std::vector<float>(), keyRight = keyLeft;
  for (int b = 0; b < blocks; ++b) {
    for (size_t i = 0; i < kBlock; ++i) {
      left[i] = 0.5f * static_cast<float>(noise.next());
      right[i] = 0.5f * static_cast<float>(noise.next());
    }
    float* in[] = {left.data(), right.data(), key != nullptr ? keyLeft.data() : nullptr,
                   key != nullptr ? keyRight.data() : nullptr};
    float* out[] = {outLeft.data(), outRight.data()};
    plugin.process(in, out, static_cast<VstInt32>(kBlock));
    all.insert(all.end(), outLeft.begin(), outLeft.end());
  }
  return all;
}

// A rate that means nothing is ignored: the effect sounds as if it never
// came, also after a valid rate follows.
void expectRateIgnored(const EffectUnderTest& effect, float bad) {
  auto plugin = start(effect), reference = start(effect);
  const std::vector<float> silence(kBlock, 0.0f);
  run(*plugin, 2, &silence);
  run(*reference, 2, &silence);
  const VstInt32 latency = plugin->initialDelay();
  plugin->suspend();
  plugin->setSampleRate(bad);
  plugin->resume();
  reference->suspend();
  reference->resume();
  EXPECT_EQ(plugin->initialDelay(), latency) << bad;
  const auto out = run(*plugin, 8, &silence);
  EXPECT_TRUE(allFinite(out)) << bad;
  EXPECT_EQ(out, run(*reference, 8, &silence)) << bad;
  for (auto* p : {plugin.get(), reference.get()}) {
    p->suspend();
    p->setSampleRate(44100.0f);
    p->resume();
  }
  EXPECT_EQ(run(*plugin, 8, &silence, 5), run(*reference, 8, &silence, 5)) << bad;
}

// Settings that drive each effect's recursive parts hard, with no table of
// effects: the defaults; every knob at 0, at 1, and alternately at 0 and 1
// both ways (a cut-off at its lowest beside a resonance at its highest),
// each with the switches of the cover's base (every section on); and the
// defaults bypassed and listening to the key, where the input reaches the
// output by the dry paths.
struct NamedSettings {
  std::string name;
  std::vector<Setting> settings;
};

std::vector<NamedSettings> hardWorkingSettings(const EffectUnderTest& effect) {
  const EffectInfo& info = infoOf(effect);
  const std::vector<Setting> base = everySwitchPosition(info, false).front().settings;
  std::vector<NamedSettings> all{{"defaults", {}}};
  const auto knobsAt = [&](const char* name, float (*value)(int index)) {
    std::vector<Setting> settings = base;
    for (int i = 1; i < info.numParams(); ++i)
      if (!info.parameters[static_cast<size_t>(i)].reading.isSwitch()) settings.push_back({i, value(i)});
    all.push_back({name, settings});
  };
  knobsAt("knobs at 0", [](int) { return 0.0f; });
  knobsAt("knobs at 1", [](int) { return 1.0f; });
  knobsAt("odd knobs at 0, even at 1", [](int i) { return i % 2 == 0 ? 1.0f : 0.0f; });
  knobsAt("odd knobs at 1, even at 0", [](int i) { return i % 2 == 0 ? 0.0f : 1.0f; });
  std::vector<Setting> dry{{0, 1.0f}};
  if (keyed(effect)) dry.push_back({keyed::kListen, 1.0f});
  all.push_back({"bypassed, listening", dry});
  return all;
}

std::unique_ptr<host::Instance> startAt44k(const EffectUnderTest& effect, const std::vector<Setting>& settings) {
  auto plugin = loadPlugin(effect.deliverable);
  if (!plugin) return plugin;
  plugin->setSampleRate(44100.0f);
  plugin->setBlockSize(static_cast<VstInt32>(kBlock));
  for (const Setting& s : settings) plugin->setParameter(s.index, s.value);
  plugin->resume();
  return plugin;
}

// A 220 Hz sine of 0.25 on the main pair, and one of 330 Hz on the key.
Signal sines(size_t frames) {
  const std::vector<float> main = sine(frames, 220.0f, 0.25f), key = sine(frames, 330.0f, 0.25f);
  return {main, main, key, key};
}

Signal renderAt(const EffectUnderTest& effect, const std::vector<Setting>& settings, const Signal& input,
                bool wide = false) {
  auto plugin = startAt44k(effect, settings);
  if (!plugin) return Signal(2, std::vector<float>(input[0].size()));
  return renderSignal(*plugin, input, wide);
}

// The centre of the first view of `kind` (and `tag`, when given).
std::pair<int, int> centreOf(const EditorLayout& layout, ViewKind kind, int tag = -1) {
  for (const ViewSpec& view : layout.views)
    if (view.kind == kind && (tag < 0 || view.tag == tag))
      return {(view.rect.left + view.rect.right) / 2, (view.rect.top + view.rect.bottom) / 2};
  ADD_FAILURE() << "no such view";
  return {0, 0};
}

int editorWindow = 0;

HvEditorAccess* openEditor(host::Instance& plugin) {
  EXPECT_TRUE(plugin.openEditor(&editorWindow));
  HvEditorAccess* access = plugin.editorAccess();
  EXPECT_NE(access, nullptr);
  plugin.editorIdle();
  return access;
}

std::vector<host::CallbackRecord> automationAtOrAbove(host::Instance& plugin, int index) {
  std::vector<host::CallbackRecord> found;
  for (const host::CallbackRecord& record : plugin.context().recordsOf(audioMasterAutomate))
    if (record.index >= index) found.push_back(record);
  return found;
}

mode_t modeOf(const fs::path& path) {
  struct stat status{};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

void makeFifo(const fs::path& path) {
  fs::create_directories(path.parent_path());
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
}

// A link `link` to a file of mode 0600 with the text "old" at `target`.
void makeLinkToPrivateFile(const fs::path& link, const fs::path& target) {
  fs::create_directories(link.parent_path());
  fs::create_directories(target.parent_path());
  std::ofstream(target, std::ios::binary) << "old";
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(target, link);
}

std::string presetName(const EffectUnderTest& effect, const char* stem) {
  return std::string(stem) + "." + infoOf(effect).presetExtension;
}

struct BadInput {
  const char* name;
  void (*check)(const EffectUnderTest& effect, ScopedDataHome& home);
};

void PrintTo(const BadInput& row, std::ostream* out) { *out << row.name; }

const BadInput kBadInputs[] = {
    // A rate of 0, below 0 or not finite is ignored: the effect sounds as if
    // it never came, also after a valid rate follows.
    {"SampleRateZeroNegativeOrNotFinite",
     [](const EffectUnderTest& effect, ScopedDataHome&) {
       for (float bad : {0.0f, -44100.0f, kNaN, kInfinity, -kInfinity}) expectRateIgnored(effect, bad);
     }},
    // A rate above the highest that interfaces offer is ignored the same way,
    // and taking it allocates nothing (a delay sized for it would take
    // gigabytes and seconds).
    {"SampleRateAboveTheHighest",
     [](const EffectUnderTest& effect, ScopedDataHome&) {
       for (float bad : {768100.0f, 1e7f, 1e9f, FLT_MAX}) expectRateIgnored(effect, bad);

       host::HostContext context;
       std::unique_ptr<AudioEffect> instance;
       {
         host::HostContext::ConstructionScope scope(context);
         instance.reset(effect.create(&host::HostContext::hostCallback));
       }
       ASSERT_TRUE(instance);
       AEffect* record = instance->getAeffect();
       context.bind(record);
       for (float bad : {1e7f, 1e9f}) {
         startCountingAllocations();
         record->dispatcher(record, effSetSampleRate, 0, 0, nullptr, bad);
         const int allocations = stopCountingAllocations();
         EXPECT_EQ(allocations, 0) << bad;
         EXPECT_EQ(countedBytes(), 0u) << bad;
       }
       context.unbind();
     }},
    // Hosts call process with no frames, some with null arrays then, or with
    // a negative count: no buffer is touched, and the effect goes on as if
    // the calls never came.
    {"ProcessCallsWithoutFrames",
     [](const EffectUnderTest& effect, ScopedDataHome&) {
       auto plugin = start(effect), reference = start(effect);
       const std::vector<float> silence(kBlock, 0.0f);
       run(*plugin, 2, &silence);
       run(*reference, 2, &silence);
       AEffect* record = plugin->effect();
       float* noFloats[4] = {};
       double* noDoubles[4] = {};
       for (VstInt32 frames : {0, -1, -512, std::numeric_limits<VstInt32>::min()}) {
         record->processReplacing(record, nullptr, nullptr, frames);
         record->processReplacing(record, noFloats, noFloats, frames);
         record->processDoubleReplacing(record, nullptr, nullptr, frames);
         record->processDoubleReplacing(record, noDoubles, noDoubles, frames);
       }
       EXPECT_EQ(run(*plugin, 8, &silence), run(*reference, 8, &silence));
     }},
    // One sample that is not finite, on the main or the key inputs, in either
    // precision, changes the output no more than silence in its place: no
    // burst from a recursive state half cleared, no full-scale click from
    // the clip, at settings that work every recursive part.
    {"OneNonFiniteSample",
     [](const EffectUnderTest& effect, ScopedDataHome&) {
       constexpr size_t kFrames = 26460, kAt = 4410;
       const Signal clean = [] {
         Signal s = sines(kFrames);
         for (auto& channel : s) channel[kAt] = 0.0f;
         return s;
       }();
       struct Bad {
         const char* name;
         std::vector<size_t> channels;
         float value;
         bool wide;
       };
       std::vector<Bad> bads{{"NaN on both", {0, 1}, kNaN, false},
                             {"+inf on the left", {0}, kInfinity, false},
                             {"-inf on the right, 64 bits", {1}, -kInfinity, true},
                             {"NaN on both, 64 bits", {0, 1}, kNaN, true}};
       if (keyed(effect)) bads.push_back({"NaN on the key", {2, 3}, kNaN, false});
       for (const NamedSettings& setting : hardWorkingSettings(effect)) {
         const Signal reference = renderAt(effect, setting.settings, clean);
         for (const Bad& bad : bads) {
           Signal input = clean;
           for (size_t c : bad.channels) input[c][kAt] = bad.value;
           const Change change = changeFrom(reference, renderAt(effect, setting.settings, input, bad.wide));
           EXPECT_TRUE(change.finite && change.frames == 0) << bad.name << ", " << setting.name << ": " << change;
         }
       }
     }},
    // A tenth of a second of huge but finite samples, then clean input: the
    // output stays finite, and half a second later it is what the clean
    // input gives. Samples far beyond any signal count as silence; at the
    // largest magnitude taken as signal every effect stays finite too.
    {"HugeSamplesThenCleanInput",
     [](const EffectUnderTest& effect, ScopedDataHome&) {
       constexpr size_t kFrames = 44100, kFrom = 4410, kTo = 8820, kSettled = kTo + 22050;
       const Signal clean = [] {
         Signal s = sines(kFrames);
         for (auto& channel : s) std::fill(channel.begin() + kFrom, channel.begin() + kTo, 0.0f);
         return s;
       }();
       struct Huge {
         const char* name;
         float (*value)(size_t frame);
         bool silence;  // beyond the bound: must count as silence
       };
       const Huge huges[] = {
           {"1e30", [](size_t) { return 1e30f; }, true},
           {"a square of 1e30", [](size_t i) { return i / 50 % 2 == 0 ? 1e30f : -1e30f; }, true},
           {"alternating FLT_MAX", [](size_t i) { return i % 2 == 0 ? FLT_MAX : -FLT_MAX; }, true},
           {"a square at the bound",
            [](size_t i) { return i / 50 % 2 == 0 ? kLargestInputMagnitude : -kLargestInputMagnitude; }, false},
       };
       for (const NamedSettings& setting : hardWorkingSettings(effect)) {
         const Signal reference = renderAt(effect, setting.settings, clean);
         for (const Huge& huge : huges) {
           Signal input = clean;
           for (auto& channel : input)
             for (size_t i = kFrom; i < kTo; ++i) channel[i] = huge.value(i);
           const Signal out = renderAt(effect, setting.settings, input);
           const Change change = changeFrom(reference, out, kSettled);
           EXPECT_TRUE(allFinite(out[0]) && allFinite(out[1])) << huge.name << ", " << setting.name;
           if (huge.silence) {
             EXPECT_EQ(change.frames, 0u) << huge.name << ", " << setting.name << ": " << change;
           }
         }
       }
     }},
    // A host that leaves the side-chain unconnected may pass no buffers for
    // inputs 3 and 4: they read as silence.
    {"NoSideChainBuffers",
     [](const EffectUnderTest& effect, ScopedDataHome&) {
       if (!keyed(effect)) return;
       auto plugin = start(effect), reference = start(effect);
       const std::vector<float> silence(kBlock, 0.0f);
       const auto out = run(*plugin, 8, nullptr);
       EXPECT_TRUE(allFinite(out));
       EXPECT_EQ(out, run(*reference, 8, &silence));
     }},
    // A preset that is a FIFO (or another non-regular file) cannot be
    // loaded: the message says so, and nothing waits for a writer.
    {"PresetIsAFifo",
     [](const EffectUnderTest& effect, ScopedDataHome& home) {
       const fs::path preset = home.root / presetName(effect, "pipe");
       makeFifo(preset);
       auto plugin = start(effect);
       plugin->setParameter(1, 0.25f);
       plugin->context().setDialogHandler(host::answerDialogs("", preset.string()));
       plugin->setParameter(kActionMenu, 1.0f);  // Load Preset...
       const auto shown = plugin->context().dialogs();
       ASSERT_EQ(shown.size(), 2u);
       EXPECT_EQ(shown[1].message, "The preset could not be loaded.");
       EXPECT_EQ(plugin->getParameter(1), 0.25f);
       EXPECT_TRUE(fs::is_fifo(preset));
     }},
    // "Settings.txt" as a FIFO is unreadable, so the defaults hold; the
    // instance does not wait for a writer.
    {"SettingsFileIsAFifo",
     [](const EffectUnderTest& effect, ScopedDataHome& home) {
       makeFifo(home.settingsFile());
       auto plugin = start(effect);
       ASSERT_TRUE(plugin);
       const auto editor = plugin->editorRect();
       ASSERT_TRUE(editor.has_value());  // scale 1: the window at its own size
       EXPECT_EQ(editor->width(), effect.layout().width);
       EXPECT_TRUE(fs::is_fifo(home.settingsFile()));
     }},
    // Saving over a symbolic link writes the file it points to, keeps the
    // link and the file's mode: presets and "Settings.txt" alike.
    {"SavingOverASymbolicLink",
     [](const EffectUnderTest& effect, ScopedDataHome& home) {
       const fs::path link = home.root / "presets" / presetName(effect, "mine");
       const fs::path target = home.root / "elsewhere" / "target.txt";
       makeLinkToPrivateFile(link, target);
       auto plugin = start(effect);
       plugin->context().setDialogHandler(host::answerDialogs(link.string(), ""));
       plugin->setParameter(kActionMenu, 0.0f);  // Save Preset...
       EXPECT_TRUE(fs::is_symlink(link));
       EXPECT_EQ(readFileBytes(target).rfind("Bypass=0.000000\r\n", 0), 0u) << readFileBytes(target);
       EXPECT_EQ(modeOf(target), 0600);

       const fs::path settingsTarget = home.root / "elsewhere" / "settings.txt";
       makeLinkToPrivateFile(home.settingsFile(), settingsTarget);
       plugin->setParameter(kActionGlobalSettings, 0.0f);  // hard clip off, and the file rewritten
       EXPECT_TRUE(fs::is_symlink(home.settingsFile()));
       EXPECT_EQ(readFileBytes(settingsTarget).rfind("enableHardClip=0\r\n", 0), 0u);
       EXPECT_EQ(modeOf(settingsTarget), 0600);
     }},
    // A display text is written with its terminator and nothing after it:
    // a host's buffer of 9 bytes (8 characters and the terminator) holds any
    // text of up to 8 characters.
    {"DisplayTextsAreNotPadded",
     [](const EffectUnderTest& effect, ScopedDataHome&) {
       auto plugin = start(effect);
       for (VstInt32 index = 0; index < plugin->numParams(); ++index) {
         for (float value : {0.0f, 0.3f, 0.5f, 1.0f}) {
           plugin->setParameter(index, value);
           char text[32];
           std::memset(text, '#', sizeof text);
           plugin->dispatch(effGetParamDisplay, index, 0, text);
           const size_t length = strnlen(text, sizeof text);
           ASSERT_LE(length, 9u) << index << " at " << value;
           for (size_t i = length + 1; i < sizeof text; ++i)
             ASSERT_EQ(text[i], '#') << "byte " << i << " of parameter " << index << " at " << value;
         }
       }
     }},
    // The editor's commands (here the scale images' meter toggle) run in the
    // plug-in; the host hears only of its own parameters.
    {"EditorCommandsAreNotReportedAsAutomation",
     [](const EffectUnderTest& effect, ScopedDataHome&) {
       const int loMeter = infoOf(effect).loMeter;
       if (loMeter < 0) return;
       auto plugin = start(effect);
       HvEditorAccess* access = openEditor(*plugin);
       ASSERT_NE(access, nullptr);
       const float before = plugin->getParameter(loMeter);
       const auto [x, y] = centreOf(effect.layout(), ViewKind::MovieButton, kActionMeterToggle);
       access->mouseMove(access->context, x, y, 0);
       access->mouseDown(access->context, x, y, kHvLeftButton);
       access->mouseUp(access->context, x, y, 0);
       plugin->editorIdle();
       EXPECT_NE(plugin->getParameter(loMeter), before);  // LoMeter toggled
       EXPECT_TRUE(automationAtOrAbove(*plugin, plugin->numParams()).empty());
       plugin->closeEditor();
     }},
    // A key's modifiers arrive as a float; one outside a byte or not a
    // number means no modifier (no fine step), and converting it is safe.
    {"KeyModifiersOutsideAByte",
     [](const EffectUnderTest& effect, ScopedDataHome&) {
       auto plugin = start(effect);
       HvEditorAccess* access = openEditor(*plugin);
       ASSERT_NE(access, nullptr);
       const EditorLayout& layout = effect.layout();
       const ViewSpec* knob = nullptr;
       for (const ViewSpec& view : layout.views)
         if (view.kind == ViewKind::Knob && plugin->getParameter(view.tag) <= 0.5f) {
           knob = &view;
           break;
         }
       ASSERT_NE(knob, nullptr);
       const auto [x, y] = centreOf(layout, ViewKind::Knob, knob->tag);
       access->mouseMove(access->context, x, y, 0);
       for (float bad : {-1.0f, 256.0f, 1e30f, kNaN, -kInfinity}) {
         const float before = plugin->getParameter(knob->tag);
         plugin->dispatch(effEditKeyDown, 0, VKEY_UP, nullptr, bad);
         plugin->dispatch(effEditKeyUp, 0, VKEY_UP, nullptr, bad);
         EXPECT_NEAR(plugin->getParameter(knob->tag) - before, 0.025f, 1e-6f) << bad;
       }
       plugin->closeEditor();
     }},
};

class BadInputTest : public ::testing::TestWithParam<std::tuple<EffectUnderTest, BadInput>> {};

TEST_P(BadInputTest, IsHandledSafely) {
  const auto& [effect, row] = GetParam();
  ScopedDataHome home;
  row.check(effect, home);
}

INSTANTIATE_TEST_SUITE_P(, BadInputTest, ::testing::Combine(::testing::ValuesIn(everyEffect()), ::testing::ValuesIn(kBadInputs)),
                         [](const ::testing::TestParamInfo<std::tuple<EffectUnderTest, BadInput>>& test) {
                           return std::string(std::get<0>(test.param).id) + "_" + std::get<1>(test.param).name;
                         });

}  // namespace
}  // namespace hv::test
