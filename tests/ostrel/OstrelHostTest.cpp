// What a host sees of the Ostrel through its entry: identity, names and
// texts, the input passing at Level 0, the sine at the frequency of its law
// and its restart on a transport start, and the noises by their statistics
// (each instance seeds its own generator from the clock, so no two renders
// share their samples), in 32-bit and 64-bit processing.
#include <cmath>
#include <limits>

#include "tests/ostrel/NoiseMeasures.h"
#include "tests/support/HostTest.h"
#include "tests/support/Signals.h"

namespace hv::test {
namespace {

enum { kBypass, kFreq, kLevel, kFunction };

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class OstrelHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_OSTREL_PLUGIN); }
  template <typename Sample>
  std::vector<float> generated(size_t frames, float input = 0.0f) {
    const std::vector<float> in(frames, input);
    auto out = processStereo<Sample>(*plugin, in, in);
    EXPECT_EQ(out.first, out.second);
    return out.first;
  }
};

TEST_F(OstrelHost, IdentityNamesAndDefaults) {
  expectIdentity(*plugin, {"HV Ostrel", "-Q^E", 4, 2});
  EXPECT_EQ(plugin->initialDelay(), 0);
  expectNamesAndDefaults(
      *plugin, {{"Bypass", 0, "false"}, {"Freq", 0.276f, "440 Hz"}, {"Level", 0, "-inf"}, {"Function", 0, "Sine"}});
}

TEST_F(OstrelHost, DisplayTexts) {
  expectDisplayTexts(*plugin, {
      {kFreq, 0.0f, "20 Hz"},        {kFreq, 1.0f, "20000 Hz"},     {kFreq, 0.5f, "2518 Hz"},
      {kLevel, 1.0f, "0.00 dB"},     {kLevel, 0.5f, "-12.04 dB"},   {kLevel, 0.1f, "-40.00 dB"},
      {kLevel, -0.5f, "-inf"},       {kLevel, kNaN, "-inf"},        {kLevel, 4.0f, "0.00 dB"},
      {kFunction, 0.2999f, "Sine"},  {kFunction, 0.3f, "Pink"},     {kFunction, 0.5f, "Pink"},
      {kFunction, 0.6f, "White"},    {kFunction, 1.0f, "White"},    {kFunction, kNaN, "Sine"},
  });
}

TEST_F(OstrelHost, LevelZeroPassesTheInput) {
  const auto left = noise(2048, 0.7f, 5);
  const auto right = noise(2048, 0.7f, 6);
  for (float function : {0.0f, 0.5f, 1.0f}) {
    plugin->setParameter(kFunction, function);
    for (float rate : kTestRates) {
      restartAt(rate);
      EXPECT_EQ(processStereo<float>(*plugin, left, right), Channels(left, right)) << rate;
      EXPECT_EQ(processStereo<double>(*plugin, left, right), Channels(left, right)) << rate;
    }
  }
}

// Level 1 adds a sine of peak 1 at the frequency of Freq's law, from phase 0
// going up at a transport start; one second holds that many cycles at every
// rate.
TEST_F(OstrelHost, SineOfFullScaleAtItsFrequency) {
  plugin->setParameter(kLevel, 1.0f);
  const std::pair<float, int> cases[] = {{0.276f, 440}, {0.0f, 20}, {0.2f, 180}};
  for (const auto& [freq, cycles] : cases) {
    plugin->setParameter(kFreq, freq);
    for (float rate : kTestRates) {
      restartAt(rate);
      startTransport();
      const size_t frames = static_cast<size_t>(rate);
      const auto out = (cycles == 440) ? generated<double>(frames, 0.25f) : generated<float>(frames, 0.25f);
      plugin->context().advanceTransport(static_cast<VstInt32>(frames));
      EXPECT_EQ(out[0], 0.25f) << rate;
      EXPECT_GT(out[1], 0.25f) << rate;
      int rises = 0;
      float top = 0.0f;
      for (size_t i = 1; i < frames; ++i) {
        if (out[i - 1] < 0.25f && out[i] >= 0.25f) ++rises;
        top = std::max(top, out[i] - 0.25f);
      }
      EXPECT_NEAR(rises, cycles, 1) << freq << " at " << rate;
      EXPECT_LE(top, 1.0f);
      EXPECT_GT(top, 0.999f);
    }
  }
}

// A transport start sets the sine's phase to 0, also while a noise plays,
// so the sine resumes from 0.
TEST_F(OstrelHost, TransportStartRestartsTheSine) {
  plugin->setParameter(kLevel, 1.0f);
  restartAt(48000.0f);
  generated<float>(1000);
  startTransport();
  auto out = generated<float>(8);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_GT(out[1], 0.0f);
  plugin->context().advanceTransport(8);
  generated<float>(333);

  plugin->setParameter(kFunction, 1.0f);
  generated<float>(100);
  startTransport();
  generated<float>(100);
  plugin->context().advanceTransport(100);
  plugin->setParameter(kFunction, 0.0f);
  out = generated<double>(8);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_GT(out[1], 0.0f);
}

// The noises through the entry: white uniform over -1 .. +1, pink about
// -11 dB RMS with rare peaks a little beyond full scale, falling 3 dB per
// octave; two instances draw different noise.
TEST_F(OstrelHost, NoiseStatistics) {
  plugin->setParameter(kLevel, 1.0f);
  plugin->setParameter(kFunction, 1.0f);
  restartAt(44100.0f);
  constexpr size_t kFrames = 1 << 20;
  const auto white = generated<float>(kFrames);
  const ostrel::Moments whiteMoments = ostrel::momentsOf(white);
  // The noise differs per run: every bound is five standard errors or more.
  EXPECT_NEAR(whiteMoments.mean, 3.05e-5, 3e-3);
  EXPECT_NEAR(whiteMoments.meanSquare, 1.0 / 3.0, 3e-3);
  EXPECT_GT(whiteMoments.peak, 0.9999f);
  EXPECT_LE(whiteMoments.peak, 1.0000916f);

  auto other = loadPlugin(HV_OSTREL_PLUGIN);
  other->setParameter(kLevel, 1.0f);
  other->setParameter(kFunction, 1.0f);
  other->setSampleRate(44100.0f);
  other->resume();
  const std::vector<float> silence(4096, 0.0f);
  EXPECT_NE(processStereo<float>(*other, silence, silence).first,
            std::vector<float>(white.begin(), white.begin() + 4096));

  plugin->setParameter(kFunction, 0.5f);
  const auto pink = generated<double>(kFrames);
  const ostrel::Moments pinkMoments = ostrel::momentsOf(pink);
  EXPECT_NEAR(pinkMoments.mean, 0.0, 0.03);
  EXPECT_NEAR(std::sqrt(pinkMoments.meanSquare), 0.275, 0.02);
  EXPECT_GT(pinkMoments.peak, 1.0f);
  EXPECT_LT(pinkMoments.peak, 1.5f);
  const ostrel::OctaveLine line = ostrel::octaveLine(ostrel::powerSpectrum(pink, 4096), 8, 2048);
  EXPECT_NEAR(line.slope, -3.01, 0.25);
}

// Bypass fades the generated signal out with the rest within about 40 ms
// (to what the glide's rounding leaves: at 96 kHz below 5e-5 of the noise).
TEST_F(OstrelHost, BypassFadesTheSignalOut) {
  plugin->setParameter(kLevel, 1.0f);
  restartAt(96000.0f);
  for (float function : {0.0f, 0.5f}) {
    plugin->setParameter(kBypass, 0.0f);
    plugin->setParameter(kFunction, function);
    generated<float>(9600);
    plugin->setParameter(kBypass, 1.0f);
    const auto out = generated<float>(38400, 0.5f);
    // Half a cycle of the 440 Hz sine in the first millisecond.
    if (function == 0.0f) {
      float deviation = 0.0f;
      for (size_t i = 0; i < 96; ++i) deviation = std::max(deviation, std::fabs(out[i] - 0.5f));
      EXPECT_GT(deviation, 0.5f);
    }
    for (size_t i = 19200; i < out.size(); ++i) ASSERT_NEAR(out[i], 0.5f, 1e-4f) << function << " at " << i;
  }
}

}  // namespace
}  // namespace hv::test
