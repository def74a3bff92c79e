// What a host sees of the Wendle through its entry: identity, names,
// defaults and texts; one mono mix at the centre Width, constant power for a
// mono input at full Width, the sides swapped at Width 0, the rates free and
// synced to the host's tempo, and the start on the right when the transport
// starts, at several rates in 32-bit and 64-bit processing; the Rate pop-up
// following Sync.
#include "effects/wendle/Plugin.h"
#include "effects/wendle/Window.h"
#include "tests/support/EditorRig.h"
#include "tests/support/HostTest.h"
#include "tests/support/ModulationChecks.h"

namespace hv::wendle {
namespace {

using test::Precision;

class WendleHost : public test::HostFixture<> {
 protected:
  void SetUp() override { load(HV_WENDLE_PLUGIN); }
};

TEST_F(WendleHost, IdentityNamesAndDefaults) {
  test::expectIdentity(*plugin, {"HV Wendle", "-Q^8", 5, 2});
  test::expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"},
                                         {"Sync", 0, "false"},
                                         {"Rate", 0, "0.100 Hz"},
                                         {"Width", 0.5f, "0.0 %"},
                                         {"Shape", 0, "Sine"}});
}

TEST_F(WendleHost, DisplayTexts) {
  test::expectDisplayTexts(*plugin, {
      {kRate, 0.5f, "2.575 Hz"},   {kRate, 1.0f, "10.000 Hz"},  {kRate, -2.0f, "0.100 Hz"},
      {kWidth, 1.0f, "+100.0 %"},  {kWidth, 0.0f, "-100.0 %"},  {kShape, 0.3f, "Square"},
      {kShape, 0.6f, "Saw"},       {kSync, 1.0f, "true"},       {kRate, 0.0f, "8/1"},
      {kRate, 0.5f, "1/1"},        {kRate, 1.0f, "1/8"},        {kRate, 1.5f, "1/8"},
  });
}

// The centre Width gives both outputs the same mix at every sample, while
// the pan sweeps; full Width keeps a mono input's power at every point of
// the sweep; Width 0 is full Width's mirror image.
TEST(WendleAudio, WidthBlendsThePanWithItsMirror) {
  const struct {
    float rate;
    float shape;
    Precision precision;
  } cases[] = {
      {22050.0f, 0.0f, Precision::Single}, {48000.0f, 0.5f, Precision::Double}, {192000.0f, 1.0f, Precision::Single}};
  for (const auto& c : cases) {
    const auto rigAt = [&](float width) {
      return test::HostRig(
          HV_WENDLE_PLUGIN,
          {.rate = c.rate, .precision = c.precision, .values = {{kRate, 0.8f}, {kShape, c.shape}, {kWidth, width}}});
    };
    auto centre = rigAt(0.5f);
    auto full = rigAt(1.0f);
    auto fullMono = rigAt(1.0f);
    auto mirror = rigAt(0.0f);
    ASSERT_TRUE(centre.loaded() && full.loaded() && fullMono.loaded() && mirror.loaded());
    const auto left = test::noise(20000, 0.9f, 3);
    const auto right = test::noise(20000, 0.9f, 4);
    const auto mixed = centre.run(left, right);
    EXPECT_EQ(mixed.first, mixed.second) << c.rate;

    const auto mono = fullMono.run(left);
    for (size_t n = 0; n < left.size(); ++n) {
      const float power = mono.first[n] * mono.first[n] + mono.second[n] * mono.second[n];
      ASSERT_NEAR(power, left[n] * left[n], 2e-6f) << c.rate << " " << n;
    }
    // Full Width weights the left input by cos and the right by sin; Width 0
    // sends the same weights to the other sides.
    const auto swapped = mirror.run(left, right);
    const auto panned = full.run(left, right);
    EXPECT_EQ(swapped.first, panned.second) << c.rate;
    EXPECT_EQ(swapped.second, panned.first) << c.rate;
  }
}

// The pan's period, free and synced: Rate 1 is 10 Hz; at 120 BPM in 4/4
// Rate 1 picks "1/8" (4 Hz) and Rate 0 "8/1" (1/16 Hz).
TEST(WendleAudio, RatesFollowTheKnobAndTheTempo) {
  const struct {
    float rate;
    bool sync;
    float value;
    int denominator;
    double hz;
  } cases[] = {
      {96000.0f, false, 1.0f, 4, 10.0},
      {48000.0f, true, 1.0f, 4, 4.0},
      {22050.0f, true, 0.0f, 4, 0.0625},
      {44100.0f, true, 0.5f, 8, 0.25},
  };
  for (const auto& c : cases) {
    test::expectLevelPeriods(HV_WENDLE_PLUGIN, c.rate,
                             {{kSync, c.sync ? 1.0f : 0.0f}, {kRate, c.value}, {kWidth, 1.0f}}, 120.0, c.denominator,
                             0.0f, 1.0 / c.hz, 1.0 / c.hz, 5e-3);
  }
}

// Right after a transport start the cosine is at its top: at full Width the
// sound starts on the right alone, then moves left; the output is that of a
// fresh instance.
TEST(WendleAudio, TransportStartBeginsOnTheRight) {
  const test::Settings fullWidth = {{kWidth, 1.0f}, {kRate, 0.5f}};
  test::expectRestartsLikeAFreshInstance(HV_WENDLE_PLUGIN, 44100.0f, fullWidth, test::Restart::TransportStart, 1e-6f);
  test::HostRig rig(HV_WENDLE_PLUGIN, {.rate = 44100.0f, .values = fullWidth});
  ASSERT_TRUE(rig.loaded());
  rig.run(test::noise(30000, 0.5f, 2));
  rig.startTransport();
  const auto out = rig.run(std::vector<float>(8820, 0.6f));
  EXPECT_EQ(out.first[0], 0.0f);
  EXPECT_EQ(out.second[0], 0.6f);
  EXPECT_GT(out.first.back(), 0.1f);
  EXPECT_LT(out.second.back(), 0.59f);
}

// The Rate pop-up follows the Sync button as the editor shows it.
TEST(WendleEditor, RatePopUpFollowsSync) {
  test::EditorRig<test::InProcessRig<Plugin>, Editor> rig;
  test::expectPopUpFollowsTheSwitch(rig, kRate, 0.5f, kSync, {316, 48}, "1/1", "2.575 Hz");
}

}  // namespace
}  // namespace hv::wendle
