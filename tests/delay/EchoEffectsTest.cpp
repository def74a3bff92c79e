// What the Delay and the Ulvane share, through their entries: echoes at
// exact frames for free and synced times at 22.05 to 192 kHz in both
// process loops, the tempo asked for on every frame while synced, the
// equal-power mix, a feedback of 1 that repeats for ever (also when stored
// far above 1) inside the forced clip, and the default cut filters at low
// sample rates.
#include <cmath>
#include <string>
#include <vector>

#include "effects/delay/Parameters.h"
#include "effects/ulvane/Parameters.h"
#include "tests/support/TempoHostRig.h"

namespace hv::test {
namespace {

struct EchoEffect {
  const char* name;
  const char* path;
  int sync;
  std::vector<int> times;
  std::vector<int> feedbacks;
  int mix;
};

std::vector<EchoEffect> bothDelays() {
  return {{"Delay", HV_DELAY_PLUGIN, delay::kSync, {delay::kLTime, delay::kRTime}, {delay::kLFBack, delay::kRFBack},
           delay::kMix},
          {"Ulvane", HV_ULVANE_PLUGIN, ulvane::kSync, {ulvane::kTime}, {ulvane::kFeedback}, ulvane::kMix}};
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
      TempoHostRig rig(effect.path, c.rate, c.host);
      ASSERT_TRUE(rig.loaded());
      rig.set(effect.sync, c.sync ? 1.0f : 0.0f);
      for (int time : effect.times) rig.set(time, c.time);
      rig.set(effect.mix, 1.0f);
      const auto frames = static_cast<size_t>(c.onset) + 64;
      const auto out = rig.run(impulse(frames, 0, 0.5f), {}, c.doublePrecision);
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
    TempoHostRig rig(effect.path, 44100.0f);
    ASSERT_TRUE(rig.loaded());
    rig.set(effect.sync, 1.0f);
    rig.silence(1);
    rig.instance().context().clearRecords();
    rig.silence(1000);
    const auto requests = rig.instance().context().recordsOf(audioMasterGetTime);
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
      TempoHostRig rig(effect.path, 44100.0f);
      ASSERT_TRUE(rig.loaded());
      rig.set(effect.mix, c.mix);
      const auto out = rig.run(impulse(600, 0, 0.5f));
      EXPECT_NEAR(out.first[0], 0.5f * c.dryGain, 1e-6f) << c.mix;
      if (c.mix == 1.0f) fullEcho = out.first[kEcho];
      EXPECT_GT(fullEcho, 0.1f);
      EXPECT_NEAR(out.first[kEcho], fullEcho * c.echoGain, 1e-6f) << c.mix;
    }
    TempoHostRig rig(effect.path, 44100.0f);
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
      TempoHostRig rig(effect.path, 44100.0f, {}, "enableHardClip=0\r\n");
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
    TempoHostRig rig(effect.path, 44100.0f, {}, "enableHardClip=0\r\n");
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
        TempoHostRig rig(effect.path, rate);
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

}  // namespace
}  // namespace hv::test
