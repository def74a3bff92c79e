// What the Delay and the Ulvane share, through their entries: echoes at
// exact frames for free and synced times at 22.05 to 192 kHz in both
// process loops, the tempo asked for on every frame while synced, the
// equal-power mix, a feedback of 1 that repeats for ever (also when stored
// far above 1) inside the forced clip, the default cut filters at low sample
// rates, the cut filters at the frequencies their texts show, Width between
// its ends, and a time change that restarts the lines it changes in silence.
#include <cmath>
#include <string>
#include <vector>

#include "effects/delay/Parameters.h"
#include "effects/ulvane/Parameters.h"
#include "tests/support/EntryResponse.h"
#include "tests/support/HostRig.h"

namespace hv::test {
namespace {

struct EchoEffect {
  const char* name;
  const char* path;
  int sync;
  std::vector<int> times;
  std::vector<int> feedbacks;
  int mix;
  int lowCut;
  int highCut;
  int width;
};

std::vector<EchoEffect> bothDelays() {
  return {{"Delay", HV_DELAY_PLUGIN, delay::kSync, {delay::kLTime, delay::kRTime}, {delay::kLFBack, delay::kRFBack},
           delay::kMix, delay::kCutHP, delay::kCutLP, delay::kWidth},
          {"Ulvane", HV_ULVANE_PLUGIN, ulvane::kSync, {ulvane::kTime}, {ulvane::kFeedback}, ulvane::kMix,
           ulvane::kCutHP, ulvane::kCutLP, ulvane::kWidth}};
}

// The first echo of both comes 10 ms after the input at the defaults.
constexpr size_t kEcho = 441;

// An impulse comes back exactly the delay time later on both sides, free or
// as a note value of the host's tempo; a time beyond the lines' six seconds
// plays at six seconds.
TEST(EchoEffects, EchoAtTheExactFrameAtEveryRate) {
  struct Case {
    float rate;
    float time;
    bool sync;
    HostTime host;
    long onset;
    bool doublePrecision;
  };
  const Case cases[] = {
      {44100.0f, 0.0f, false, {}, 441, false},                // 10 ms
      {22050.0f, 0.0f, false, {}, 220, true},                 // 10 ms: 220.5 frames
      {32000.0f, 0.2f, false, {}, 7987, false},               // 249.6 ms
      {48000.0f, 0.6f, true, {120.0, 4, 4}, 24000, true},     // "1/4"
      {88200.0f, 0.5f, true, {128.0, 3, 4}, 27562, false},    // "1/4T": 312.5 ms
      {96000.0f, 0.45f, true, {120.0, 4, 4}, 36000, true},    // "1/8D"
      {192000.0f, 0.6f, true, {120.0, 6, 8}, 192000, false},  // "1/4" in 6/8: one second
      {44100.0f, 1.0f, true, {40.0, 4, 4}, 264600, true},     // "1/1D": 9 s, held at 6 s
  };
  for (const EchoEffect& effect : bothDelays()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << effect.name << " at " << c.rate << " Hz, time " << c.time
                                      << (c.sync ? " synced" : " free"));
      HostRig rig(
          effect.path,
          {.rate = c.rate, .precision = c.doublePrecision ? Precision::Double : Precision::Single, .time = c.host});
      ASSERT_TRUE(rig.loaded());
      rig.set(effect.sync, c.sync ? 1.0f : 0.0f);
      for (int time : effect.times) rig.set(time, c.time);
      rig.set(effect.mix, 1.0f);
      const auto frames = static_cast<size_t>(c.onset) + 64;
      const auto out = rig.run(impulse(frames, 0, 0.5f));
      // Mix 1 leaves cos(pi/2) of the dry impulse at frame 0: far below 1e-6.
      EXPECT_EQ(firstAbove(out.first, 1e-6f), c.onset);
      EXPECT_EQ(firstAbove(out.second, 1e-6f), c.onset);
    }
  }
}

// Where the first echo of an impulse leaves a block of `frames`, processed
// at once in the 32-bit or 64-bit loop.
template <typename Sample>
long firstEcho(host::Instance& plugin, size_t frames) {
  std::vector<Sample> input(frames, Sample(0));
  input[0] = Sample(0.5);
  const auto out = processBlock<Sample>(plugin, {input, input});
  for (size_t i = 1; i < frames; ++i)
    if (std::fabs(static_cast<double>(out[0][i])) > 1e-6) return static_cast<long>(i);
  return -1;
}

// A host that processes before it ever sets a sample rate gets the lines of
// 44.1 kHz, in both loops.
TEST(EchoEffects, ProcessBeforeAnySampleRate) {
  for (const EchoEffect& effect : bothDelays()) {
    for (const bool doublePrecision : {false, true}) {
      SCOPED_TRACE(testing::Message() << effect.name << (doublePrecision ? ", 64-bit" : ""));
      ScopedDataHome home;
      auto plugin = loadPlugin(effect.path);
      ASSERT_TRUE(plugin);
      plugin->setParameter(effect.mix, 1.0f);
      plugin->resume();
      EXPECT_EQ(doublePrecision ? firstEcho<double>(*plugin, 1000) : firstEcho<float>(*plugin, 1000), static_cast<long>(kEcho));
    }
  }
}

// While synced, two time-info requests per frame, the tempo's and the time
// signature's.
TEST(EchoEffects, AskTheHostForTheTempoOnEveryFrameWhileSynced) {
  for (const EchoEffect& effect : bothDelays()) {
    HostRig rig(effect.path, {.rate = 44100.0f});
    ASSERT_TRUE(rig.loaded());
    rig.set(effect.sync, 1.0f);
    rig.silence(1);
    rig.context().clearRecords();
    rig.silence(1000);
    const auto requests = rig.context().recordsOf(audioMasterGetTime);
    ASSERT_EQ(requests.size(), 2000u) << effect.name;
    for (size_t i = 0; i < requests.size(); i += 2) {
      ASSERT_EQ(requests[i].value, kVstTempoValid) << effect.name;
      ASSERT_EQ(requests[i + 1].value, kVstTimeSigValid) << effect.name;
    }
  }
}

// Mix 0 passes the dry input, 0.5 weighs dry and echo by cos 45 degrees =
// sin 45 degrees, 1 leaves only the echo; over noise with echoes
// circulating, Mix 0 is the input itself.
TEST(EchoEffects, MixAtEqualPower) {
  struct Case {
    float mix;
    float dryGain;
    float echoGain;
  };
  for (const EchoEffect& effect : bothDelays()) {
    SCOPED_TRACE(effect.name);
    float fullEcho = 0.0f;
    for (const Case c : {Case{1.0f, 0.0f, 1.0f}, Case{0.5f, 0.70710677f, 0.70710677f}, Case{0.0f, 1.0f, 0.0f}}) {
      HostRig rig(effect.path, {.rate = 44100.0f});
      ASSERT_TRUE(rig.loaded());
      rig.set(effect.mix, c.mix);
      const auto out = rig.run(impulse(600, 0, 0.5f));
      EXPECT_NEAR(out.first[0], 0.5f * c.dryGain, 1e-6f) << c.mix;
      if (c.mix == 1.0f) fullEcho = out.first[kEcho];
      EXPECT_GT(fullEcho, 0.1f);
      EXPECT_NEAR(out.first[kEcho], fullEcho * c.echoGain, 1e-6f) << c.mix;
    }
    HostRig rig(effect.path, {.rate = 44100.0f});
    ASSERT_TRUE(rig.loaded());
    rig.set(effect.mix, 0.0f);
    for (int feedback : effect.feedbacks) rig.set(feedback, 0.9f);
    const std::vector<float> input = noise(5000);
    EXPECT_EQ(rig.run(input).first, input);
  }
}

// Feedback 1 repeats the echo for ever, and a stored 40 is held to 1: the
// repeats neither fade nor grow. The clip is forced: even a growing loop of
// loud noise never leaves +-1.41254, whatever the global setting says.
TEST(EchoEffects, FullFeedbackRepeatsForEverWithinTheClip) {
  for (const EchoEffect& effect : bothDelays()) {
    SCOPED_TRACE(effect.name);
    for (const float stored : {1.0f, 40.0f}) {
      HostRig rig(effect.path, {.rate = 44100.0f, .settingsFile = "enableHardClip=0\r\n"});
      ASSERT_TRUE(rig.loaded());
      for (int feedback : effect.feedbacks) rig.set(feedback, stored);
      rig.set(effect.mix, 1.0f);
      const auto out = rig.run(impulse(30 * kEcho, 0, 0.5f));
      // The Ulvane's echoes move on by a frame every second pass.
      const auto passPeak = [&](size_t pass) {
        const std::vector<float> window(out.first.begin() + static_cast<long>(pass * kEcho),
                                        out.first.begin() + static_cast<long>(pass * kEcho + 30));
        return peak(window);
      };
      const float first = passPeak(1);
      EXPECT_GT(first, 0.2f);
      for (size_t pass = 2; pass < 29; ++pass) EXPECT_NEAR(passPeak(pass), first, 0.002f) << stored << " " << pass;
    }
    HostRig rig(effect.path, {.rate = 44100.0f, .settingsFile = "enableHardClip=0\r\n"});
    ASSERT_TRUE(rig.loaded());
    for (int feedback : effect.feedbacks) rig.set(feedback, 1.0f);
    const auto out = rig.run(noise(20 * kEcho, 1.0f));
    EXPECT_EQ(peak(out.first), 1.41254f);
    EXPECT_EQ(peak(out.second), 1.41254f);
  }
}

// The default High Cut (20 kHz) lies at or above half of 22.05 and 32 kHz:
// the echo alone (Mix 1) stays finite and carries the signal; Mix 0 and
// Bypass pass the input.
TEST(EchoEffects, DefaultCutsAtLowRatesCarryTheSignal) {
  struct Setting {
    int index;
    float value;
  };
  for (const EchoEffect& effect : bothDelays()) {
    for (const float rate : {22050.0f, 32000.0f}) {
      const std::vector<float> input = sine(static_cast<size_t>(rate), 1000.0f, 0.5f, rate);
      for (const Setting setting : {Setting{effect.mix, 1.0f}, Setting{effect.mix, 0.0f}, Setting{0, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << effect.name << " at " << rate << " Hz, parameter " << setting.index
                                        << " at " << setting.value);
        HostRig rig(effect.path, {.rate = rate});
        ASSERT_TRUE(rig.loaded());
        rig.set(setting.index, setting.value);
        const auto out = rig.run(input);
        EXPECT_TRUE(allFinite(out.first) && allFinite(out.second));
        EXPECT_NEAR(peak(out.first, static_cast<size_t>(rate) / 2), 0.5f, 0.005f);
        EXPECT_NEAR(peak(out.second, static_cast<size_t>(rate) / 2), 0.5f, 0.005f);
      }
    }
  }
}

// The echo alone (Mix 1, no feedback) is the input through both cut
// filters, each a second-order Butterworth section at the frequency its
// text shows (the other one wide open, at 10 Hz or 20 kHz): 1/sqrt(2)
// there, and the slope of the second order an octave away.
TEST(EchoEffects, CutOffsSitAtTheFrequenciesTheirTextsShow) {
  struct Case {
    bool lowCut;
    float value;
    const char* text;
    double octaveAway;  // the second frequency against the shown one
  };
  for (const EchoEffect& effect : bothDelays()) {
    for (const Case& c : {Case{true, 0.2f, "170 Hz", 0.5}, Case{false, 0.5f, "2509 Hz", 2.0}}) {
      const int index = c.lowCut ? effect.lowCut : effect.highCut;
      const std::string text = shownText(effect.path, index, c.value);
      ASSERT_EQ(text, c.text) << effect.name;
      const double cutHz = std::stod(text);
      for (const float rate : {44100.0f, 96000.0f}) {
        for (const double hz : {cutHz, cutHz * c.octaveAway}) {
          SCOPED_TRACE(testing::Message() << effect.name << " at " << rate << " Hz, " << (c.lowCut ? "Low" : "High")
                                          << " Cut " << c.value << ", at " << hz << " Hz");
          const double expected = c.lowCut ? butterworthGain(hz, cutHz, rate, true) *
                                                 butterworthGain(hz, 20000.0, rate, false)
                                           : butterworthGain(hz, 10.0, rate, true) *
                                                 butterworthGain(hz, cutHz, rate, false);
          const HostOptions host{.rate = rate, .values = {{effect.mix, 1.0f}, {index, c.value}}};
          EXPECT_NEAR(entryGain(effect.path, host, hz), expected, 0.001);
        }
      }
    }
  }
}

// A left-only impulse without feedback gives one echo: the Delay's from its
// left line, the Ulvane's from line A (its lines take the sum). Width v
// places it by each effect's law: the Delay (w = v/2) gives the right
// (0.5 - w) and the left (0.5 + w) of it, so the right is (1 - v)/(1 + v)
// of the left; the Ulvane (w = v - 0.5) gives line A (0.5 - w) on the left
// and (0.5 + w) on the right, so the right is v/(1 - v) of the left.
TEST(EchoEffects, WidthBetweenTheEndsPlacesTheEchoByItsLaw) {
  struct Case {
    const char* effect;
    float width;
    float rightOverLeft;
  };
  const Case cases[] = {
      {"Delay", 0.3f, 0.53846154f}, {"Delay", 0.75f, 0.14285714f},
      {"Ulvane", 0.3f, 0.42857143f}, {"Ulvane", 0.8f, 4.0f},
  };
  for (const EchoEffect& effect : bothDelays()) {
    for (const Case& c : cases) {
      if (std::string(c.effect) != effect.name) continue;
      SCOPED_TRACE(testing::Message() << effect.name << ", Width " << c.width);
      HostRig rig(effect.path, {.rate = 44100.0f});
      ASSERT_TRUE(rig.loaded());
      rig.set(effect.width, c.width);
      rig.set(effect.mix, 1.0f);
      const auto out = rig.run(impulse(3 * kEcho, 0, 0.5f), std::vector<float>(3 * kEcho, 0.0f));
      const float scale = std::fmax(peak(out.first), peak(out.second));
      ASSERT_GT(scale, 0.1f);
      // From frame 1: frame 0 holds cos(pi/2) of the dry impulse on the left.
      for (size_t n = 1; n < out.first.size(); ++n)
        ASSERT_NEAR(out.second[n], c.rightOverLeft * out.first[n], 1e-6f * scale) << "frame " << n;
    }
  }
}

// A change of the time in whole frames restarts the lines it changes in
// silence: echoes circulating at full feedback stop at once (only the cut
// filters ring out), while the Delay's other line echoes on as before. A
// change by a fraction of a frame (10 ms to 10.006 ms, still 441 frames)
// changes nothing.
TEST(EchoEffects, TimeChangeRestartsTheLineInSilence) {
  struct Case {
    const char* effect;
    float time;  // the new value of the first time knob (Delay: L Time)
    bool leftRestarts;
    bool rightRestarts;
  };
  const Case cases[] = {
      {"Delay", 0.1f, true, false},   {"Delay", 0.001f, false, false},
      {"Ulvane", 0.1f, true, true},   {"Ulvane", 0.001f, false, false},
  };
  constexpr size_t kBefore = 2048;
  constexpr size_t kAfter = 8192;
  for (const EchoEffect& effect : bothDelays()) {
    for (const Case& c : cases) {
      if (std::string(c.effect) != effect.name) continue;
      SCOPED_TRACE(testing::Message() << effect.name << ", time to " << c.time);
      const auto render = [&](bool change) {
        HostRig rig(effect.path, {.rate = 44100.0f, .settingsFile = "enableHardClip=0\r\n"});
        EXPECT_TRUE(rig.loaded());
        if (!rig.loaded()) return Channels{};
        for (int feedback : effect.feedbacks) rig.set(feedback, 1.0f);
        rig.set(effect.mix, 1.0f);
        rig.run(impulse(kBefore, 0, 0.5f));
        if (change) rig.set(effect.times[0], c.time);
        return rig.silence(kAfter);
      };
      const Channels changed = render(true);
      const Channels unchanged = render(false);
      ASSERT_EQ(changed.first.size(), kAfter);
      ASSERT_GT(peak(unchanged.first, 300), 0.2f);
      ASSERT_GT(peak(unchanged.second, 300), 0.2f);
      if (c.leftRestarts) {
        EXPECT_LT(peak(changed.first, 300), 2e-3f);
      } else {
        EXPECT_EQ(changed.first, unchanged.first);
      }
      if (c.rightRestarts) {
        EXPECT_LT(peak(changed.second, 300), 2e-3f);
      } else {
        EXPECT_EQ(changed.second, unchanged.second);
      }
    }
  }
}

}  // namespace
}  // namespace hv::test
