// The Reverb's input cut filters, Width and Density through its entry: each
// cut filter sits at the frequency its text shows, a second-order
// Butterworth section there and an octave away; Width and Density between
// their ends weigh the two sides, and the tank against the early
// reflections, by their laws.
#include <cmath>
#include <string>
#include <vector>

#include "effects/reverb/Parameters.h"
#include "tests/support/EntryResponse.h"
#include "tests/support/HostRig.h"

namespace hv::reverb {
namespace {

using test::butterworthGain;

// The early reflections alone (Density 0) are a short echo pattern that
// settles at once; the cut filters in front of them scale it at each
// frequency. So their gain against the one with both filters wide open (10
// Hz and 20 kHz) is the cut filter's own, over that of the open one.
TEST(ReverbInputCuts, SitAtTheFrequenciesTheirTextsShow) {
  struct Case {
    int index;
    float value;
    const char* text;
    double octaveAway;  // the second frequency against the shown one
  };
  for (const Case& c : {Case{kLowCut, 0.3f, "189 Hz", 0.5}, Case{kHighCut, 0.5f, "5750 Hz", 2.0}}) {
    const std::string text = test::shownText(HV_REVERB_PLUGIN, c.index, c.value);
    ASSERT_EQ(text, c.text);
    const double cutHz = std::stod(text);
    const bool highPass = c.index == kLowCut;
    const double openHz = highPass ? 10.0 : 20000.0;
    for (const float rate : {44100.0f, 96000.0f}) {
      for (const double hz : {cutHz, cutHz * c.octaveAway}) {
        SCOPED_TRACE(testing::Message() << rate << " Hz, parameter " << c.index << " at " << c.value << ", at "
                                        << hz << " Hz");
        const test::HostOptions open{.rate = rate, .values = {{kDensity, 0.0f}, {kMix, 1.0f}}};
        test::HostOptions cut = open;
        cut.values.push_back({c.index, c.value});
        const double measured =
            test::entryGain(HV_REVERB_PLUGIN, cut, hz) / test::entryGain(HV_REVERB_PLUGIN, open, hz);
        const double expected =
            butterworthGain(hz, cutHz, rate, highPass) / butterworthGain(hz, openHz, rate, highPass);
        EXPECT_NEAR(measured, expected, 0.001);
      }
    }
  }
}

// `left` and `right` with `settings` and Mix 1, after two blocks of
// silence in which the engine's ramps from its first block settle.
test::Channels wetOnly(const std::vector<std::pair<int, float>>& settings, const std::vector<float>& left,
                       const std::vector<float>& right) {
  test::HostRig rig(HV_REVERB_PLUGIN, {.rate = 44100.0f});
  EXPECT_TRUE(rig.loaded());
  if (!rig.loaded()) return {};
  for (const auto& [index, value] : settings) rig.set(index, value);
  rig.set(kMix, 1.0f);
  rig.silence(1024);
  return rig.run(left, right);
}

// An impulse on the left alone, with the early reflections alone (Density
// 0): until the first reflection, 873 frames on, the engine gives the
// direct share, 0.2 of the filtered impulse on the left and 0.1 on the
// right. Width v (w = v/2) makes that (w + 0.5) * 0.2 + (0.5 - w) * 0.1 on
// the left and (0.5 - w) * 0.2 + (w + 0.5) * 0.1 on the right: the right
// is (1.5 - w) / (1.5 + w) of the left, whatever the filters did.
TEST(ReverbWidth, BetweenTheEndsWeighsTheSidesByItsLaw) {
  struct Case {
    float width;
    float rightOverLeft;
  };
  for (const Case c : {Case{0.0f, 1.0f}, Case{0.2f, 0.875f}, Case{0.5f, 0.71428571f}, Case{0.85f, 0.55844156f},
                       Case{1.0f, 0.5f}}) {
    const test::Channels out =
        wetOnly({{kWidth, c.width}, {kDensity, 0.0f}}, test::impulse(800, 0, 0.5f), std::vector<float>(800, 0.0f));
    ASSERT_EQ(out.first.size(), 800u);
    ASSERT_GT(out.first[0], 0.01f);
    for (size_t n = 0; n < out.first.size(); ++n)
      ASSERT_NEAR(out.second[n], c.rightOverLeft * out.first[n], 1e-6f * std::fabs(out.first[0]))
          << c.width << ", frame " << n;
  }
}

// Density d gives d of the tank (Density 1) and 1 - d of the early
// reflections (Density 0).
TEST(ReverbDensity, BetweenTheEndsWeighsTankAgainstEarlyReflections) {
  const std::vector<float> left = test::noise(8192, 0.5f, 11);
  const std::vector<float> right = test::noise(8192, 0.5f, 12);
  const test::Channels early = wetOnly({{kDensity, 0.0f}}, left, right);
  const test::Channels tank = wetOnly({{kDensity, 1.0f}}, left, right);
  // The ends are what they say: the early reflections answer at once with
  // their direct share, the tank only after its lines.
  EXPECT_EQ(test::firstAbove(early.first, 1e-6f), 0);
  EXPECT_GT(test::firstAbove(tank.first, 1e-6f), 100);
  ASSERT_GT(test::peak(tank.first), 0.05f);
  for (const float density : {0.25f, 0.6f}) {
    const test::Channels out = wetOnly({{kDensity, density}}, left, right);
    ASSERT_EQ(out.first.size(), early.first.size());
    for (size_t n = 0; n < out.first.size(); ++n) {
      ASSERT_NEAR(out.first[n], density * tank.first[n] + (1.0f - density) * early.first[n], 1e-6f)
          << density << ", frame " << n;
      ASSERT_NEAR(out.second[n], density * tank.second[n] + (1.0f - density) * early.second[n], 1e-6f)
          << density << ", frame " << n;
    }
  }
}

}  // namespace
}  // namespace hv::reverb
