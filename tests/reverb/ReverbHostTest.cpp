// What a host sees of the Reverb through its entry: identity, names and
// texts with Sync, the predelay free and on the host's tempo at exact frames
// at 22.05 to 192 kHz, the tail finite and decaying at every rate in both
// process loops, the mix and width laws, bypass while the tail runs on, and
// the default cut filters at low rates.
#include <cmath>
#include <vector>

#include "effects/reverb/Parameters.h"
#include "tests/support/HostRig.h"
#include "tests/support/HostTest.h"

namespace hv::reverb {
namespace {

using test::firstAbove;
using test::HostRig;
using test::impulse;
using test::Precision;

class ReverbHost : public test::HostFixture<> {
 protected:
  void SetUp() override { load(HV_REVERB_PLUGIN); }
};

TEST_F(ReverbHost, IdentityNamesAndTexts) {
  test::expectIdentity(*plugin, {"HV Reverb", "-Q^C", 10, 2});
  test::expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"},
                                         {"Sync", 0, "false"},
                                         {"Predelay", 0, "0 ms"},
                                         {"Low Cut", 0, "10 Hz"},
                                         {"High Cut", 1, "20000 Hz"},
                                         {"Roomsize", 0.5f, "50.0 %"},
                                         {"Damping", 0.5f, "50.0 %"},
                                         {"Width", 1, "100.0 %"},
                                         {"Mix", 0.5f, "50.0 %"},
                                         {"Density", 0.5f, "50.0 %"}});
  test::expectDisplayTexts(*plugin, {{kPredelay, 0.5f, "250 ms"},
                                     {kPredelay, 1.0f, "1000 ms"},
                                     {kLowCut, 1.0f, "2000 Hz"},
                                     {kHighCut, 0.0f, "1000 Hz"},
                                     {kSync, 1.0f, "true"},
                                     {kPredelay, 0.0f, "1/32T"},
                                     {kPredelay, 0.5f, "1/16D"},
                                     {kPredelay, 1.0f, "1/4"}});
}

// The tank alone (Density 1, Mix 1) answers an impulse at a fixed distance
// after its predelay: a predelay of N frames moves that answer by N - 1
// frames against a predelay of 0 (one frame). Synced, the predelay is a
// note value of the host's tempo; it is held at 96000 frames.
TEST(ReverbPredelay, MovesTheTankByExactFramesAtEveryRate) {
  struct Case {
    float rate;
    float predelay;
    bool sync;
    test::HostTime host;
    long frames;
    bool doublePrecision;
  };
  const Case cases[] = {
      {22050.0f, 0.5f, false, {}, 5512, false},              // 250 ms
      {44100.0f, 0.7f, true, {120.0, 4, 4}, 11025, true},    // "1/8": 250 ms
      {48000.0f, 0.3f, true, {90.0, 3, 4}, 5333, false},     // "1/16T": 111.1 ms
      {96000.0f, 1.0f, true, {40.0, 4, 4}, 96000, true},     // "1/4": 1.5 s, held
      {192000.0f, 0.7f, true, {120.0, 6, 8}, 96000, false},  // "1/8" in 6/8: 500 ms
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, predelay " << c.predelay << (c.sync ? " synced" : " free"));
    const auto onset = [&](float predelay, bool sync) {
      HostRig rig(
          HV_REVERB_PLUGIN,
          {.rate = c.rate, .precision = c.doublePrecision ? Precision::Double : Precision::Single, .time = c.host});
      EXPECT_TRUE(rig.loaded());
      if (!rig.loaded()) return -1L;
      rig.set(kSync, sync ? 1.0f : 0.0f);
      rig.set(kPredelay, predelay);
      rig.set(kDensity, 1.0f);
      rig.set(kMix, 1.0f);
      // The engine's predelay ramps to its length over the first block.
      rig.silence(1024);
      const auto out = rig.run(impulse(static_cast<size_t>(c.frames) + 20000, 0, 0.5f));
      return firstAbove(out.first, 1e-9f);
    };
    const long reference = onset(0.0f, false);
    ASSERT_GT(reference, 0);
    EXPECT_EQ(onset(c.predelay, c.sync) - reference, c.frames - 1);
  }
}

// After a burst of noise the tail stays finite and dies away, at every rate
// and with the longest decay (Damping stored below 0 plays as 0), in both
// process loops.
TEST(ReverbTail, IsFiniteAndDecaysAtEveryRate) {
  for (const float rate : {22050.0f, 44100.0f, 96000.0f, 192000.0f}) {
    for (const bool doublePrecision : {false, true}) {
      SCOPED_TRACE(testing::Message() << rate << " Hz" << (doublePrecision ? ", 64-bit" : ""));
      HostRig rig(HV_REVERB_PLUGIN,
                  {.rate = rate, .precision = doublePrecision ? Precision::Double : Precision::Single});
      ASSERT_TRUE(rig.loaded());
      rig.set(kDamping, -3.0f);
      rig.set(kRoomsize, 1.0f);
      rig.set(kMix, 1.0f);
      const auto quarter = static_cast<size_t>(rate / 4);
      std::vector<float> input = test::noise(12 * quarter, 0.5f);
      std::fill(input.begin() + static_cast<long>(quarter), input.end(), 0.0f);
      const auto out = rig.run(input);
      ASSERT_TRUE(test::allFinite(out.first) && test::allFinite(out.second));
      const auto energy = [&](size_t from) {
        double sum = 0.0;
        for (size_t i = from; i < from + quarter; ++i) sum += double(out.first[i]) * out.first[i];
        return sum;
      };
      const double early = energy(quarter);
      EXPECT_GT(early, 1.0);
      EXPECT_LT(energy(11 * quarter), early * 0.1);
    }
  }
}

// Mix weighs the unfiltered input against the reverb linearly: Mix 0 is the
// input itself (whatever the cut filters), 0.25 keeps three quarters of it,
// 1 none (the tank alone is silent at first).
TEST(ReverbMix, WeighsTheUnfilteredInputLinearly) {
  struct Case {
    float mix;
    float dryGain;
  };
  for (const Case c : {Case{0.0f, 1.0f}, Case{0.25f, 0.75f}, Case{0.5f, 0.5f}, Case{1.0f, 0.0f}}) {
    HostRig rig(HV_REVERB_PLUGIN, {.rate = 44100.0f});
    ASSERT_TRUE(rig.loaded());
    rig.set(kMix, c.mix);
    rig.set(kDensity, 1.0f);
    rig.set(kLowCut, 1.0f);
    const auto out = rig.run(impulse(2048, 0, 0.5f));
    EXPECT_NEAR(out.first[0], 0.5f * c.dryGain, 1e-6f) << c.mix;
  }
  HostRig rig(HV_REVERB_PLUGIN, {.rate = 44100.0f});
  ASSERT_TRUE(rig.loaded());
  rig.set(kMix, 0.0f);
  rig.set(kLowCut, 1.0f);
  rig.set(kHighCut, 0.0f);
  const std::vector<float> input = test::noise(8192);
  EXPECT_EQ(rig.run(input).first, input);
}

// Width 0 gives both sides one signal, whatever the inputs; Width 1 keeps
// them apart.
TEST(ReverbWidth, ZeroGivesIdenticalSides) {
  for (const float width : {0.0f, 1.0f}) {
    HostRig rig(HV_REVERB_PLUGIN, {.rate = 44100.0f});
    ASSERT_TRUE(rig.loaded());
    rig.set(kWidth, width);
    rig.set(kMix, 1.0f);
    const auto out = rig.run(test::noise(8192, 0.5f, 1), test::noise(8192, 0.5f, 2));
    EXPECT_GT(test::peak(out.first), 0.05f);
    EXPECT_EQ(out.first == out.second, width == 0.0f);
  }
}

// Bypass fades to the input within a few tens of milliseconds while the
// reverb runs on: back from bypass, the tail is where it would have been.
TEST(ReverbBypass, FadesToTheInputWhileTheTailRunsOn) {
  const size_t tenth = 4410;
  std::vector<float> input = test::noise(10 * tenth, 0.5f);
  std::fill(input.begin() + static_cast<long>(tenth), input.end(), 0.0f);
  HostRig reference(HV_REVERB_PLUGIN, {.rate = 44100.0f});
  HostRig bypassed(HV_REVERB_PLUGIN, {.rate = 44100.0f});
  ASSERT_TRUE(reference.loaded() && bypassed.loaded());
  const auto part = [&](size_t from, size_t frames) {
    return std::vector<float>(input.begin() + static_cast<long>(from), input.begin() + static_cast<long>(from + frames));
  };
  reference.run(part(0, 2 * tenth));
  bypassed.run(part(0, 2 * tenth));
  bypassed.set(kBypass, 1.0f);
  const auto during = bypassed.run(part(2 * tenth, 4 * tenth)).first;
  reference.run(part(2 * tenth, 4 * tenth));
  // The input is silent by now: bypassed, so is the output.
  EXPECT_LT(test::peak(during, tenth), 1e-5f);
  bypassed.set(kBypass, 0.0f);
  const auto after = bypassed.run(part(6 * tenth, 4 * tenth)).first;
  const auto expected = reference.run(part(6 * tenth, 4 * tenth)).first;
  EXPECT_GT(test::peak(expected, tenth), 0.01f);
  for (size_t i = tenth; i < after.size(); ++i) ASSERT_NEAR(after[i], expected[i], 1e-6f) << i;
}

// The default High Cut (20 kHz) lies at or above half of 22.05 and 32 kHz:
// the reverb stays finite and carries the signal; Mix 0 and Bypass pass the
// input as it is.
TEST(ReverbCuts, DefaultsAtLowRatesCarryTheSignal) {
  for (const float rate : {22050.0f, 32000.0f}) {
    const std::vector<float> input = test::sine(static_cast<size_t>(rate), 1000.0f, 0.5f, rate);
    for (const int setting : {int{kMix}, int{kBypass}, -1}) {
      SCOPED_TRACE(testing::Message() << rate << " Hz, setting " << setting);
      HostRig rig(HV_REVERB_PLUGIN, {.rate = rate});
      ASSERT_TRUE(rig.loaded());
      if (setting == kMix) rig.set(kMix, 0.0f);
      if (setting == kBypass) rig.set(kBypass, 1.0f);
      if (setting == -1) rig.set(kMix, 1.0f);
      const auto out = rig.run(input);
      ASSERT_TRUE(test::allFinite(out.first) && test::allFinite(out.second));
      if (setting == -1) {
        EXPECT_GT(test::peak(out.first, static_cast<size_t>(rate) / 2), 0.05f);
      } else {
        EXPECT_EQ(out.first, input);
      }
    }
  }
}

}  // namespace
}  // namespace hv::reverb
