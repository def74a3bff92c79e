/*
 * Drives EqualiserBands directly, one stereo sample per process call, with an EqualiserFrame built
 * as if every parameter smoother had reached its target. The tests check four things: default
 * values pass samples unchanged and write no state; each band's measured gain matches the analogue
 * bandResponse at the warped frequency; a band record that is not being run keeps its bytes to
 * resume from; and every extreme setting stays bounded at low rates. State is compared with
 * sameBytes, a raw byte comparison of whole records, so any write to filter memory shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>

#include "core/Laws.h"
#include "effects/equaliser/Bands.h"
#include "effects/equaliser/Parameters.h"
#include "tests/dsp/Response.h"
#include "tests/dsp/Signals.h"
#include "tests/equaliser/BandResponse.h"

namespace hv::equaliser {
namespace {

// The stored values of every parameter the bands read, at their defaults.
struct Values {
  // Peak on at 1 selects the bell, gain 0.5 reads 0.0 dB, Q 0 reads 0.0 % and a low cut of 0 reads
  // Inactive.
  float lfPeakOn = 1.0f, lfFreq = 0.5f, lfQ = 0.0f, lfGain = 0.5f;
  float lmfFreq = 0.5f, lmfQ = 0.0f, lmfGain = 0.5f;
  float hmfFreq = 0.5f, hmfQ = 0.0f, hmfGain = 0.5f;
  float hfPeakOn = 1.0f, hfFreq = 0.5f, hfQ = 0.0f, hfGain = 0.5f;
  float loCut = 0.0f;
};

// The frame once every smoother has settled on its target.
EqualiserFrame settledFrame(const Values& v, float rate) {
  // Every frequency is divided by half the rate: lowFreqHz(0.5) = 172.5 Hz at 44.1 kHz becomes
  // 172.5 / 22050 ≈ 0.00782.
  const float half = rate * 0.5f;
  return {loCutRuns(v.loCut),
          highPassHz(v.loCut) / half,
          v.lfPeakOn > 0.0f,
          {lowFreqHz(v.lfFreq) / half, v.lfQ, v.lfGain},
          {lowMidFreqHz(v.lmfFreq) / half, v.lmfQ, v.lmfGain},
          {highMidFreqHz(v.hmfFreq) / half, v.hmfQ, v.hmfGain},
          v.hfPeakOn > 0.0f,
          {highFreqHz(v.hfFreq) / half, v.hfQ, v.hfGain}};
}

template <typename Record>
bool sameBytes(const Record& a, const Record& b) {
  // Compares every byte of the two records, so equality means the object's memory is exactly as it
  // was.
  return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

TEST(EqualiserBands, DefaultsLeaveEverySampleUnchangedAndRunNoSection) {
  auto bands = std::make_unique<EqualiserBands>();
  // A second instance that never runs gives the byte image of a fresh object to compare against.
  const auto untouched = std::make_unique<EqualiserBands>();
  const EqualiserFrame frame = settledFrame(Values{}, 44100.0f);
  test::Noise noise;
  for (int i = 0; i < 5000; ++i) {
    const float inLeft = noise.next();
    const float inRight = noise.next();
    float left = inLeft;
    float right = inRight;
    bands->process(left, right, frame);
    // Exact float equality with no tolerance, so even a rounding change from a section running at
    // unit gain would fail here.
    ASSERT_EQ(left, inLeft);
    ASSERT_EQ(right, inRight);
  }
  // Byte equality with the fresh instance shows that no section wrote any state over the 5000
  // samples.
  EXPECT_TRUE(sameBytes(*bands, *untouched));
}

TEST(EqualiserBands, EachBandFollowsItsResponse) {
  struct Case {
    Band band;
    float hz;
    float shape;
    float gain;
  };
  const Case cases[] = {{kLowCut, 100.0f, 0.0f, 0.5f},    {kLowBell, 100.0f, 0.0f, 1.0f},
                        {kLowShelf, 200.0f, 1.0f, 0.0f},  {kLowShelf, 200.0f, 0.0f, 1.0f},
                        {kLowMid, 1000.0f, 1.0f, 0.75f},  {kHighMid, 3000.0f, 0.4f, 0.25f},
                        {kHighBell, 8000.0f, 0.7f, 0.0f}, {kHighShelf, 5000.0f, 1.0f, 1.0f},
                        {kHighShelf, 5000.0f, 0.0f, 0.2f}};
  constexpr float kRate = 44100.0f;
  for (const Case& c : cases) {
    // Probes at half, one and two times the band's frequency, e.g. 50, 100 and 200 Hz for the low
    // cut.
    for (double ratio : {0.5, 1.0, 2.0}) {
      const double hz = c.hz * ratio;
      EqualiserFrame frame = settledFrame(Values{}, kRate);
      // fn is normalised to half the rate: 100 Hz gives 100 / 22050 ≈ 0.004535.
      const BandSettings settings{c.hz / (kRate * 0.5f), c.shape, c.gain};
      // Only the tested band leaves its defaults, and the others stay flat or off, so the measured
      // gain belongs to that band alone. The default branch covers both the high bell and the high
      // shelf.
      switch (c.band) {
        case kLowCut:
          frame.loCutOn = true;
          frame.loCutFn = settings.fn;
          break;
        case kLowBell:
        case kLowShelf:
          frame.lowIsBell = c.band == kLowBell;
          frame.low = settings;
          break;
        case kLowMid:
          frame.lowMid = settings;
          break;
        case kHighMid:
          frame.highMid = settings;
          break;
        default:
          frame.highIsBell = c.band == kHighBell;
          frame.high = settings;
          break;
      }
      // A fresh object for each probe, so no state from the previous frequency carries over.
      auto bands = std::make_unique<EqualiserBands>();
      const double measured = test::measuredGain(
          [&](float x) {
            // Only the left channel is measured; the right channel is fed zero and its output is
            // dropped.
            float right = 0.0f;
            bands->process(x, right, frame);
            return x;
          },
          hz, kRate);
      // The analogue axis is scaled by the band's prewarped frequency tan(π·fc/fs), taken from the
      // band frequency c.hz and not from the probe.
      const Complex s = test::warpedAxis(hz, kRate, std::tan(test::kPi * c.hz / kRate));
      const double expected = std::abs(bandResponse(c.band, s, c.shape, c.gain));
      // The tolerance is 0.3 % of the expected gain, e.g. ±0.003 at unity.
      EXPECT_NEAR(measured, expected, expected * 0.003)
          << "band " << c.band << " at " << c.hz << " Hz, measured at " << hz << " Hz";
    }
  }
}

TEST(EqualiserBands, RecordsNotRunKeepTheirState) {
  auto bands = std::make_unique<EqualiserBands>();
  Values values;
  // Gains away from 0.5 make both the LF and the LMF bells run during the first 1000 frames.
  values.lfGain = 0.9f;
  values.lmfGain = 0.8f;
  EqualiserFrame frame = settledFrame(values, 48000.0f);
  test::Noise noise;
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      float left = noise.next();
      float right = noise.next();
      bands->process(left, right, frame);
    }
  };
  run(1000);
  // The LF band moves to its shelf and the LMF band turns flat: the bell
  // records stay as they were, to resume from there.
  const auto lowBell = bands->lowBell;
  const auto lowMidBell = bands->lowMidBell;
  frame.lowIsBell = false;
  frame.lowMid.gain = 0.5f;
  run(1000);
  EXPECT_TRUE(sameBytes(bands->lowBell, lowBell));
  EXPECT_TRUE(sameBytes(bands->lowMidBell, lowMidBell));
  // A nonzero first output in the shelf's state shows that the shelf ran in the bell's place.
  EXPECT_NE(bands->lowShelf.cornerState.y1[0], 0.0);
}

TEST(EqualiserBands, EveryTopSettingStaysFiniteAndBoundedAtLowRates) {
  for (float rate : test::kLowRates) {
    for (float gain : {0.0f, 1.0f}) {
      for (float peak : {0.0f, 1.0f}) {
        Values top;
        top.lfPeakOn = top.hfPeakOn = peak;
        // Every frequency, the low cut and every Q are at their top, and every gain is at one end,
        // with bells or shelves.
        top.lfFreq = top.lmfFreq = top.hmfFreq = top.hfFreq = top.loCut = 1.0f;
        top.lfQ = top.lmfQ = top.hmfQ = top.hfQ = 1.0f;
        top.lfGain = top.lmfGain = top.hmfGain = top.hfGain = gain;
        auto bands = std::make_unique<EqualiserBands>();
        const EqualiserFrame frame = settledFrame(top, rate);
        // Runs three seconds of frames (3 × rate) at each low rate.
        const float out = test::noisePeak(
            [&](float& left, float& right) { bands->process(left, right, frame); }, 3 * int(rate));
        EXPECT_LT(out, 16.0f) << rate << " Hz, gain " << gain << ", bells " << peak;
      }
    }
  }
}

}  // namespace
}  // namespace hv::equaliser
