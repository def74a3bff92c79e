// What a host sees of the Ulvane through its entry: identity, names and
// texts, echoes alternating between the lines and placed by Width, what the
// cross-feed takes, the feedback's glide, and the time's pop-up following
// Sync. tests/delay/EchoEffectsTest.cpp holds what it shares with the Delay.
#include <cmath>
#include <vector>

#include "effects/ulvane/Parameters.h"
#include "effects/ulvane/Plugin.h"
#include "effects/ulvane/Window.h"
#include "tests/delay/ImpulseEchoes.h"
#include "tests/support/EditorRig.h"
#include "tests/support/HostRig.h"
#include "tests/support/HostTest.h"

namespace hv::ulvane {
namespace {

using test::firstAbove;
using test::HostRig;
using test::impulse;

class UlvaneHost : public test::HostFixture<> {
 protected:
  void SetUp() override { load(HV_ULVANE_PLUGIN); }
};

TEST_F(UlvaneHost, IdentityNamesAndTexts) {
  test::expectIdentity(*plugin, {"HV Ulvane", "-Q^B", 8, 2});
  test::expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"},
                                         {"Sync", 0, "false"},
                                         {"Time", 0, "10 ms"},
                                         {"Feedback", 0, "0.0 %"},
                                         {"Low Cut", 0, "10 Hz"},
                                         {"High Cut", 1, "20000 Hz"},
                                         {"Width", 0.5f, "0.0 %"},
                                         {"Mix", 0.5f, "50.0 %"}});
  test::expectDisplayTexts(*plugin, {{kTime, 1.0f, "6000 ms"},
                                     {kTime, 0.3f, "549 ms"},
                                     {kWidth, 0.0f, "-100.0 %"},
                                     {kWidth, 1.0f, "+100.0 %"},
                                     {kCutLP, 0.5f, "2509 Hz"},
                                     {kSync, 1.0f, "true"},
                                     {kTime, 0.0f, "1/32T"},
                                     {kTime, 0.6f, "1/4"},
                                     {kTime, 1.0f, "1/1D"}});
}

// A left-only impulse reaches both lines (their input is the sum); the
// echoes alternate: line A at T, line B at 2T, A again at 3T + 1. Width 1
// puts line A on the right and line B on the left, Width 0 the other way
// round, and 0.5 both on both sides.
TEST(UlvaneEchoes, AlternateBetweenTheLinesPlacedByWidth) {
  constexpr long t = 441;
  for (const float width : {1.0f, 0.0f, 0.5f}) {
    SCOPED_TRACE(width);
    HostRig rig(HV_ULVANE_PLUGIN, {.rate = 44100.0f});
    ASSERT_TRUE(rig.loaded());
    rig.set(kWidth, width);
    rig.set(kFeedback, 0.5f);
    rig.set(kMix, 1.0f);
    const auto out = rig.run(impulse(4 * t, 0, 0.5f), std::vector<float>(4 * t, 0.0f));
    // From frame 1: frame 0 holds cos(pi/2) of the dry impulse on the left.
    const std::vector<float> left(out.first.begin() + 1, out.first.end());
    const std::vector<float> right(out.second.begin() + 1, out.second.end());
    if (width == 0.5f) {
      EXPECT_EQ(left, right);
      EXPECT_EQ(firstAbove(left, 1e-6f) + 1, t);
      continue;
    }
    const std::vector<float>& lineA = width == 1.0f ? right : left;
    const std::vector<float>& lineB = width == 1.0f ? left : right;
    EXPECT_EQ(firstAbove(lineA, 1e-6f) + 1, t);
    EXPECT_EQ(firstAbove(lineB, 1e-6f) + 1, 2 * t);
    // Past the first echo's filter tail, line A's next echo.
    EXPECT_EQ(firstAbove(lineA, 0.01f, t + 100) + 1, 3 * t + 1);
    EXPECT_NEAR(lineB[2 * t - 1] / lineA[t - 1], 0.5f, 0.01f);
    EXPECT_NEAR(lineA[3 * t] / lineA[t - 1], 0.25f, 0.01f);
  }
}

// The cross-feed takes each line's echo as it leaves the line: before the
// cut filters, the width and the mix. A left-only impulse with Feedback 0.5
// echoes from line A at T, from line B at 2T and from line A again at
// 3T + 1, each the first echo filtered once, at half the level of the one
// before. Width 0.8 (w = 0.3) puts 0.2 of line A and 0.8 of line B on the
// left, 0.8 of line A and 0.2 of line B on the right, and Mix 0.7 scales
// them by sin(0.7 * 90 degrees). The first echo alone (Width 0 puts line A
// on the left, Mix 1, no feedback) is the reference; the filters' answer
// dies away within T.
TEST(UlvaneEchoes, CrossFeedTakesTheEchoesBeforeFiltersWidthAndMix) {
  constexpr size_t kT = 3082;  // 69.9 ms at 44.1 kHz
  const auto render = [](float feedback, float width, float mix) {
    return test::echoesOfALeftImpulse(HV_ULVANE_PLUGIN, 44100.0f,
                                      {{kTime, 0.1f},
                                       {kFeedback, feedback},
                                       {kCutHP, 0.2f},  // 170 Hz
                                       {kCutLP, 0.5f},  // 2509 Hz
                                       {kWidth, width},
                                       {kMix, mix}},
                                      5 * kT);
  };
  const test::Channels first = render(0.0f, 0.0f, 1.0f);
  const test::Channels out = render(0.5f, 0.8f, 0.7f);
  ASSERT_EQ(out.first.size(), 5 * kT);
  const float scale = test::peak(first.first);
  ASSERT_GT(scale, 0.05f);
  EXPECT_EQ(test::peak(first.second), 0.0f);
  constexpr float kWet = 0.89100652f;  // sin(63 degrees)
  const float tolerance = 1e-6f * scale;
  for (size_t n = kT; n < 2 * kT; ++n) {
    // Line A's first echo.
    ASSERT_NEAR(out.first[n], kWet * 0.2f * first.first[n], tolerance) << n;
    ASSERT_NEAR(out.second[n], kWet * 0.8f * first.first[n], tolerance) << n;
    // Line B's: line A's at half its level, on the other side.
    ASSERT_NEAR(out.first[n + kT], 0.5f * out.second[n], tolerance) << n;
    ASSERT_NEAR(out.second[n + kT], 0.5f * out.first[n], tolerance) << n;
    // Line A's second, a frame later than 3T.
    ASSERT_NEAR(out.first[n + 2 * kT + 1], 0.25f * out.first[n], tolerance) << n;
    ASSERT_NEAR(out.second[n + 2 * kT + 1], 0.25f * out.second[n], tolerance) << n;
  }
}

// Feedback glides to a new value over 40 ms: one pole that reaches
// 1 - 1/e (63 %) of a step after 40 ms / 2 pi, 6.4 ms at every rate. Line
// B's echo is line A's times the feedback at the frame it passes from A to
// B, so a steady tone through the lines shows the feedback's course T
// frames later on line B, which Width 1 puts alone on the left. Against a
// render whose feedback is 1 from the start (before either render's echoes
// come round again), the left is the feedback itself: 0 until the step,
// then 1 - a^k at k frames after it, with a = exp(-2 pi / (rate * 40 ms)).
TEST(UlvaneFeedback, GlidesWithTheSmoothersTimeConstantAtEveryRate) {
  struct Case {
    float rate;
    size_t echoFrames;  // Time 0.2: 249.6 ms
  };
  for (const Case c : {Case{44100.0f, 11007}, Case{96000.0f, 23961}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz");
    const double a = std::exp(-2.0 * M_PI / (c.rate * 0.04));
    const double tau = c.rate * 0.04 / (2.0 * M_PI);
    // The step comes well after line B's first echo, when the cut filters
    // have settled on the tone; the course is read over ten time constants.
    const size_t step = c.echoFrames + static_cast<size_t>(0.11 * c.rate);
    const size_t from = step + c.echoFrames;
    const size_t frames = from + static_cast<size_t>(10.0 * tau);
    ASSERT_LT(frames, 4 * c.echoFrames);
    const std::vector<float> tone = test::sine(frames, 1000.0f, 0.25f, c.rate);
    const auto render = [&](bool glide) {
      HostRig rig(HV_ULVANE_PLUGIN, {.rate = c.rate});
      EXPECT_TRUE(rig.loaded());
      if (!rig.loaded()) return std::vector<float>{};
      rig.set(kTime, 0.2f);
      rig.set(kWidth, 1.0f);
      rig.set(kMix, 1.0f);
      rig.set(kFeedback, glide ? 0.0f : 1.0f);
      return rig.runSettingAt(tone, step, kFeedback, 1.0f).first;
    };
    const std::vector<float> glided = render(true);
    const std::vector<float> full = render(false);
    ASSERT_EQ(glided.size(), frames);
    const float level = test::peak(full, from);
    ASSERT_GT(level, 0.4f);
    EXPECT_LT(test::peak(std::vector<float>(glided.begin() + static_cast<long>(2 * c.echoFrames),
                                            glided.begin() + static_cast<long>(from))),
              1e-6f);
    size_t checked = 0;
    for (size_t n = from; n < frames; ++n) {
      if (std::fabs(full[n]) < 0.5f * level) continue;
      const double expected = 1.0 - std::pow(a, static_cast<double>(n - from + 1));
      ASSERT_NEAR(glided[n] / full[n], expected, 0.005) << "frame " << n - from << " after the step reached line B";
      ++checked;
    }
    EXPECT_GT(checked, static_cast<size_t>(5.0 * tau));
  }
}

// The time's pop-up follows the editor's Sync switch at once.
TEST(UlvaneEditorTest, TimePopUpFollowsSync) {
  test::EditorRig<test::InProcessRig<Plugin>, Editor> rig;
  rig.plugin->setParameter(kTime, 0.6f);
  rig.expectWindow(752, 136);
  test::expectPopUpFollowsSwitch(rig, kTime, kSync, {52, 84}, "2166 ms", "1/4");
  rig.savePicture("ulvane");
}

}  // namespace
}  // namespace hv::ulvane
