// What a host sees of the Tremolo through its entry: identity, names,
// defaults and texts; the untouched signal at the centre Depth, the gain
// following the cosine, the square inverted below the centre with softened
// edges, the rates free and synced to the host's tempo, and the restart at
// the top of the cosine when the transport starts, at several rates in
// 32-bit and 64-bit processing; the Rate pop-up following Sync.
#include "effects/tremolo/Plugin.h"
#include "effects/tremolo/Window.h"
#include "tests/support/EditorRig.h"
#include "tests/support/HostTest.h"
#include "tests/support/ModulationChecks.h"

namespace hv::tremolo {
namespace {

using test::Precision;

constexpr float kShapeSquare = 0.5f;
// The free Rate of 1 Hz.
const float kOneHertz = std::sqrt(0.5f / 19.5f);

class TremoloHost : public test::HostFixture<> {
 protected:
  void SetUp() override { load(HV_TREMOLO_PLUGIN); }
};

TEST_F(TremoloHost, IdentityNamesAndDefaults) {
  test::expectIdentity(*plugin, {"HV Tremolo", "-Q^9", 5, 2});
  test::expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"},
                                         {"Sync", 0, "false"},
                                         {"Shape", 0, "Sine"},
                                         {"Rate", 0, "0.500 Hz"},
                                         {"Depth", 0.5f, "0.0 %"}});
}

TEST_F(TremoloHost, DisplayTexts) {
  test::expectDisplayTexts(*plugin, {
      {kShape, 0.29f, "Sine"},     {kShape, 0.3f, "Square"},    {kShape, 0.59f, "Square"},
      {kShape, 0.6f, "Saw"},       {kShape, 1.0f, "Saw"},       {kDepth, 0.75f, "+50.0 %"},
      {kDepth, 0.25f, "-50.0 %"},  {kDepth, 1.0f, "+100.0 %"},  {kRate, 0.5f, "5.375 Hz"},
      {kRate, 1.0f, "20.000 Hz"},  {kSync, 1.0f, "true"},       {kRate, 0.0f, "2/1"},
      {kRate, 0.27f, "1/2D"},      {kRate, 0.52f, "1/4T"},      {kRate, 1.0f, "1/32T"},
  });
}

// At the centre Depth the signal passes untouched, whatever the shape and
// the rate.
TEST(TremoloAudio, CentredDepthLeavesTheSignalAlone) {
  for (float shape : {0.0f, kShapeSquare, 1.0f}) {
    test::expectPassesTheInput(HV_TREMOLO_PLUGIN, {{kShape, shape}, {kRate, 1.0f}}, {22050.0f, 192000.0f});
  }
}

// Depth 1 with the cosine at 1 Hz: the gain follows (1 + cos) / 2 from 1
// down to 0 and back once a second (to the drift of a single-precision
// phase).
TEST(TremoloAudio, FullDepthFollowsTheCosine) {
  for (float rate : {22050.0f, 96000.0f}) {
    test::HostRig rig(HV_TREMOLO_PLUGIN,
                      {.rate = rate, .precision = Precision::Double, .values = {{kDepth, 1.0f}, {kRate, kOneHertz}}});
    ASSERT_TRUE(rig.loaded());
    const size_t second = static_cast<size_t>(rate);
    const auto out = rig.run(std::vector<float>(2 * second, 0.5f));
    for (size_t n = 0; n < out.first.size(); n += 37) {
      const double gain = 0.5 * (1.0 + std::cos(2.0 * M_PI * static_cast<double>(n) / rate));
      ASSERT_NEAR(out.first[n], 0.5 * gain, 1e-3) << rate << " " << n;
      ASSERT_EQ(out.second[n], out.first[n]);
    }
  }
}

// Depth 0 with the square: the gain alternates between 0 and 1 opposite to
// Depth 1's, and the 40 ms smoother softens every edge alike.
TEST(TremoloAudio, DepthZeroInvertsTheSquareWithSoftenedEdges) {
  test::HostRig upright(HV_TREMOLO_PLUGIN,
                        {.rate = 44100.0f, .values = {{kShape, kShapeSquare}, {kRate, kOneHertz}, {kDepth, 1.0f}}});
  test::HostRig inverted(HV_TREMOLO_PLUGIN,
                         {.rate = 44100.0f, .values = {{kShape, kShapeSquare}, {kRate, kOneHertz}, {kDepth, 0.0f}}});
  ASSERT_TRUE(upright.loaded() && inverted.loaded());
  const std::vector<float> unit(3 * 44100, 1.0f);
  const auto up = upright.run(unit).first;
  const auto down = inverted.run(unit).first;
  float largestStep = 0.0f;
  for (size_t n = 0; n < unit.size(); ++n) {
    ASSERT_NEAR(up[n] + down[n], 1.0f, 1e-6f) << n;
    if (n > 0) largestStep = std::max(largestStep, std::fabs(up[n] - up[n - 1]));
  }
  EXPECT_GT(test::peak(up), 0.99f);
  EXPECT_LT(*std::min_element(up.begin() + 44100, up.end()), 0.01f);
  EXPECT_LT(largestStep, 0.004f);  // one 40 ms smoother step of a full edge
}

// The gain's period, free and synced: at 120 BPM in 4/4 Rate 0 picks "2/1"
// (0.25 Hz) and Rate 1 "1/32T" (24 Hz); in 6/8 every note value lasts twice
// as long.
TEST(TremoloAudio, RatesFollowTheKnobAndTheTempo) {
  const struct {
    float rate;
    bool sync;
    float value;
    int denominator;
    double hz;
  } cases[] = {
      {44100.0f, false, 0.0f, 4, 0.5}, {96000.0f, false, 1.0f, 4, 20.0}, {22050.0f, true, 0.0f, 4, 0.25},
      {48000.0f, true, 1.0f, 4, 24.0}, {44100.0f, true, 1.0f, 8, 12.0},  {32000.0f, true, 0.52f, 4, 3.0},
  };
  for (const auto& c : cases) {
    test::expectLevelPeriods(HV_TREMOLO_PLUGIN, c.rate,
                             {{kSync, c.sync ? 1.0f : 0.0f}, {kRate, c.value}, {kDepth, 1.0f}}, 120.0, c.denominator,
                             0.0f, 1.0 / c.hz, 1.0 / c.hz, 5e-3);
  }
}

// After a transport start the cosine begins again at its top (gain 1): the
// output is that of a fresh instance.
TEST(TremoloAudio, TransportStartRestartsAtTheTop) {
  test::expectRestartsLikeAFreshInstance(HV_TREMOLO_PLUGIN, 48000.0f, {{kDepth, 1.0f}, {kRate, 0.3f}},
                                         test::Restart::TransportStart, 1e-6f);
}

// The Rate pop-up follows the Sync button as the editor shows it.
TEST(TremoloEditor, RatePopUpFollowsSync) {
  test::EditorRig<test::InProcessRig<Plugin>, Editor> rig;
  test::expectPopUpFollowsTheSwitch(rig, kRate, 0.5f, kSync, {316, 48}, "1/4T", "5.375 Hz");
}

}  // namespace
}  // namespace hv::tremolo
