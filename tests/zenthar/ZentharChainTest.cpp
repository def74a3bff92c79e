// Zenthar's audio path: through the real entry at every rate in both
// precisions, each filter type follows its response and the top cut-off is
// held at 0.49 of the rate only below 40 kHz, and the output is clipped
// even with the global clip off; with a host in this process, the
// oscillator's restart on the transport and its tempo; the resonance's
// ladder gains, bounded states at the held top, and the glide rules.
#include <algorithm>
#include <cmath>

#include "effects/zenthar/Plugin.h"
#include "effects/zenthar/Window.h"
#include "tests/dsp/Response.h"
#include "tests/support/EditorRig.h"
#include "tests/support/EntryResponse.h"
#include "tests/support/SmoothingChecks.h"
#include "tests/zenthar/TypeResponse.h"

namespace hv::zenthar {
namespace {

using test::HostOptions;
using test::kEveryRate;
using test::Precision;
using namespace test::signals;

// Depth at its default leaves the cut-off at the Cut law alone.
TEST(ZentharEntry, EachTypeFollowsItsResponseAtEveryRate) {
  struct Case {
    float type;
    FilterType filter;
    float res;
  };
  const Case cases[] = {{0.0f, FilterType::kLowPass24, 0.5f},
                        {0.25f, FilterType::kLowPass12, 0.3f},
                        {0.5f, FilterType::kHighPass, 0.0f},
                        {0.75f, FilterType::kBandPass, 1.0f},
                        {1.0f, FilterType::kNotch, 0.0f}};
  constexpr float kCutValue = 0.4f;
  const double cutHz = cubicHz20(kCutValue);
  for (const Case& c : cases) {
    for (size_t r = 0; r < std::size(kEveryRate); ++r) {
      const double rate = kEveryRate[r];
      const HostOptions host{.rate = kEveryRate[r],
                             .precision = r % 2 == 1 ? Precision::Double : Precision::Single,
                             .values = {{kType, c.type}, {kRes, c.res}, {kCut, kCutValue}}};
      for (double hz : {cutHz / 2.0, cutHz, cutHz * 2.0}) {
        const Complex s = test::warpedAxis(hz, rate, std::tan(test::kPi * cutHz / rate));
        const double expected = std::abs(typeResponse(c.filter, s, c.res));
        EXPECT_NEAR(test::entryGain(HV_ZENTHAR_PLUGIN, host, hz, 0.02), expected, 0.003 + expected * 0.004)
            << "type " << c.type << ", rate " << rate << ", " << hz << " Hz";
      }
    }
  }
}

// Cut 1 is 20 kHz: 0.4535 of 44.1 kHz as it stands, held at 0.49 of the
// rate at 22.05 and 32 kHz.
TEST(ZentharEntry, TheTopCutOffIsHeldOnlyBelowFortyKilohertz) {
  for (size_t r = 0; r < std::size(kEveryRate); ++r) {
    const double rate = kEveryRate[r];
    const double fraction = std::min(20000.0 / rate, 0.49);
    const HostOptions host{.rate = kEveryRate[r],
                           .precision = r % 2 == 0 ? Precision::Double : Precision::Single,
                           .values = {{kType, 0.25f}}};
    const double hz = 0.2 * rate;
    const Complex s = test::warpedAxis(hz, rate, std::tan(test::kPi * fraction));
    const double expected = std::abs(typeResponse(FilterType::kLowPass12, s, 0.0));
    EXPECT_NEAR(test::entryGain(HV_ZENTHAR_PLUGIN, host, hz), expected, expected * 0.004) << rate;
  }
}

// With the global clip off, loud input still leaves at +3 dB at most (the
// notch at 20 kHz passes a low tone as it is; the ladder would saturate).
TEST(ZentharEntry, TheOutputIsClippedWhateverTheGlobalSetting) {
  test::HostRig rig(HV_ZENTHAR_PLUGIN,
                    {.block = 4096, .settingsFile = "enableHardClip=0\r\n", .values = {{kType, 1.0f}}});
  ASSERT_TRUE(rig.loaded());
  const std::vector<float> out = rig.run(sine(4096, 100.0f, 4.0f)).first;
  EXPECT_EQ(peak(out), 1.41254f);
  EXPECT_GT(peak(out, 2048), 1.4f);
}

using HostedRig = test::EditorRig<test::InProcessRig<Plugin>, Editor>;

// The oscillator runs freely until the host's transport starts; the first
// frame of that block takes the value at phase 0.
TEST(ZentharHosted, TheTransportStartRestartsTheOscillator) {
  HostedRig rig({.rate = 48000.0f});
  rig.plugin->setParameter(kRate, 0.7f);
  rig.runSteady(0.0f, 1000);
  const Lfo& lfo = rig.plugin->cutoffSweep().lfo;
  EXPECT_GT(lfo.phase, 10.0f * lfo.increment);
  rig.startTransport();
  rig.runSteady(0.0f, 1);
  EXPECT_EQ(lfo.phase, lfo.increment);
  // Playing on, the flag for a change gone (the rig moves the transport on
  // after each block, as a host does): no further restart.
  rig.runSteady(0.0f, 100);
  EXPECT_NEAR(lfo.phase, 101.0f * lfo.increment, 1e-5f);
}

// With Sync on the rate follows the host's tempo on every frame, and 120
// beats per minute in 4/4 when the host gives none.
TEST(ZentharHosted, SyncFollowsTheHostTempoOrOneHundredAndTwenty) {
  HostedRig rig({.rate = 48000.0f});
  rig.plugin->setParameter(kSync, 1.0f);
  rig.plugin->setParameter(kRate, 0.6f);
  const Lfo& lfo = rig.plugin->cutoffSweep().lfo;
  host::TimeSettings time = rig.context().time();
  time.tempo = 90.0;
  time.timeSigDenominator = 8;
  rig.context().setTime(time);
  rig.runSteady(0.0f, 1);
  EXPECT_EQ(lfo.increment, lfoIncrement(LfoRate(0.6f, true, {90.0f, 8}), 48000.0f));
  time.enabled = false;
  rig.context().setTime(time);
  rig.runSteady(0.0f, 1);
  EXPECT_EQ(lfo.increment, lfoIncrement(LfoRate(0.6f, true, {120.0f, 4}), 48000.0f));
}

// The rate knob's pop-up shows a note value while the Sync switch stands on.
TEST(ZentharHosted, RatePopUpFollowsTheSyncSwitch) {
  HostedRig rig;
  rig.plugin->setParameter(kRate, 0.3f);
  rig.open();
  EXPECT_EQ(rig.popupText(kRate), "1.809 Hz");
  rig.click(340, 76);  // the Sync switch
  EXPECT_EQ(rig.plugin->getParameter(kSync), 1.0f);
  rig.idle();
  EXPECT_EQ(rig.popupText(kRate), "2/1T");
}

using ZentharRig = test::InProcessRig<Plugin>;

TEST(ZentharChain, FullResonanceGivesTheLadderItsGains) {
  ZentharRig rig;
  rig.set(kRes, 1.0f);
  rig.run(std::vector<float>(1, 0.0f));
  EXPECT_EQ(rig.plugin->autoFilter().ladder.feedbackGain, 4.4444447f);
  EXPECT_FLOAT_EQ(rig.plugin->autoFilter().ladder.outputGain, 3.622018f);
}

// At the defaults at 32 kHz the cut-off is held below half the rate: two
// seconds of noise leave the ladder's states as bounded as its output (at
// exactly half the rate they would wander off while the output looked sane).
TEST(ZentharChain, TheDefaultsAtThirtyTwoKilohertzKeepTheLadderBounded) {
  ZentharRig rig({.rate = 32000.0f});
  const Channels out = rig.run(noise(64000, 0.5f));
  EXPECT_TRUE(allFinite(out.first));
  EXPECT_LT(peak(out.first, 1000), 1.4f);
  for (float s : rig.plugin->autoFilter().ladder.stageLeft) EXPECT_LT(std::fabs(s), 4.0f);
}

const test::Settings kWorking = {{kCut, 0.4f}, {kRes, 0.5f}, {kType, 0.25f}};

TEST(ZentharChain, RefreshTakesCutOffAndResonanceAtOnceButTheBypassGlides) {
  test::expectRefreshTakesValuesAtOnceButTheBypassGlides<Plugin>(kWorking);
}

TEST(ZentharChain, ANewRateTakesEveryValueAtOnce) { test::expectRateChangeTakesEveryValueAtOnce<Plugin>(kWorking); }

TEST(ZentharChain, BypassFadesToTheDryInputWhileTheChainRuns) {
  test::expectBypassFadesToTheDryInputAndBack<Plugin>(kWorking);
}

}  // namespace
}  // namespace hv::zenthar
