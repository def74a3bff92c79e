// Test signals: the portable math against the platform's, the generators'
// shapes, and the texts that name them.
#include <gtest/gtest.h>

#include <cmath>

#include "host/Compare.h"
#include "host/PortableMath.h"
#include "host/Signals.h"

namespace hv::host {
namespace {

// Sine gets an absolute bound; exp gets a relative one because it spans hundreds of decades; log
// gets an absolute bound scaled by the size of the result.
TEST(PortableMathTest, AgreesWithTheLibraryToTheLastBits) {
  for (double x = -1000.0; x <= 1000.0; x += 0.37) {
    ASSERT_NEAR(portableSin(x), std::sin(x), 1e-13) << x;
  }
  for (double x = -700.0; x <= 700.0; x += 0.73) {
    ASSERT_NEAR(portableExp(x) / std::exp(x), 1.0, 1e-14) << x;
  }
  // Multiplying by 3.7 steps through about 1060 points, evenly spaced on a log scale across 600
  // decades.
  for (double x = 1e-300; x < 1e300; x *= 3.7) {
    ASSERT_NEAR(portableLog(x), std::log(x), 1e-13 * std::max(1.0, std::fabs(std::log(x)))) << x;
  }
  // At the identity points the results must be exact, and a negative argument to log must give
  // NaN.
  EXPECT_EQ(portableSin(0.0), 0.0);
  EXPECT_EQ(portableExp(0.0), 1.0);
  EXPECT_EQ(portableLog(1.0), 0.0);
  EXPECT_TRUE(std::isnan(portableLog(-1.0)));
}

TEST(SignalTest, NoiseIsFixedBySeedUniformAndIndependentPerChannel) {
  // The stream is part of the contract: renders made today compare with later ones.
  NoiseGenerator generator(1);
  // Seed 1 pins the first value bit for bit, so any change to the generator shows up here.
  EXPECT_EQ(generator.next(), 0.1331231503445618);
  SignalSpec signalSpec;
  signalSpec.kind = SignalKind::Noise;
  signalSpec.amplitude = 1.0;
  const AudioData a = generateSignal(signalSpec, 48000, 48000, 2);
  const AudioData b = generateSignal(signalSpec, 48000, 48000, 2);
  // A tolerance of zero means the two renders are identical sample for sample.
  EXPECT_TRUE(compareAudio(a, b).within(0.0));
  EXPECT_NE(a.channels[0], a.channels[1]);
  double sum = 0.0, minimum = 1.0, maximum = -1.0;
  for (double x : a.channels[0]) {
    sum += x;
    minimum = std::min(minimum, x);
    maximum = std::max(maximum, x);
  }
  // The mean of one second lies within 0.02 of zero, and every value lies in [-1, 1) while coming
  // within 0.01 of both ends.
  EXPECT_NEAR(sum / 48000.0, 0.0, 0.02);
  EXPECT_GE(minimum, -1.0);
  EXPECT_LT(maximum, 1.0);
  EXPECT_LT(minimum, -0.99);
  EXPECT_GT(maximum, 0.99);
  signalSpec.seed = 2;
  EXPECT_NE(generateSignal(signalSpec, 48000, 16, 1).channels[0], a.channels[0]);
}

// Counts sign changes between neighbours from..to-1, treating zero as positive; for {1, -1, -1, 2}
// it returns 2.
int zeroCrossings(const std::vector<double>& x, size_t from, size_t to) {
  int count = 0;
  for (size_t n = from + 1; n < to; ++n) count += (x[n - 1] < 0.0) != (x[n] < 0.0);
  return count;
}

TEST(SignalTest, SineSweepImpulseAndSilenceHaveTheirShapes) {
  SignalSpec sine;
  sine.frequency = 1000.0;
  sine.amplitude = 0.5;
  const AudioData tone = generateSignal(sine, 48000, 48000, 2);
  EXPECT_EQ(tone.channels[0], tone.channels[1]);
  // Every 1001st frame is checked against the closed form 0.5 sin(2π · 1000 · n / 48000).
  for (size_t n = 0; n < 48000; n += 1001) {
    ASSERT_NEAR(tone.channels[0][n], 0.5 * std::sin(2.0 * M_PI * 1000.0 * static_cast<double>(n) / 48000.0), 1e-12);
  }

  SignalSpec sweep;
  sweep.kind = SignalKind::Sweep;
  sweep.frequency = 100.0;
  sweep.frequencyEnd = 10000.0;
  const AudioData rising = generateSignal(sweep, 48000, 48000, 1);
  // 100 Hz at the start and 10 kHz at the end: two crossings a cycle.
  EXPECT_NEAR(zeroCrossings(rising.channels[0], 0, 4800), 2 * 12.5, 3);
  EXPECT_NEAR(zeroCrossings(rising.channels[0], 43200, 48000), 2 * 794, 20);

  SignalSpec impulse;
  impulse.kind = SignalKind::Impulse;
  impulse.amplitude = 1.0;
  // The impulse is a single full-scale sample at frame 0, and it is there on every channel,
  // checked here on the second.
  const AudioData click = generateSignal(impulse, 44100, 8, 2);
  EXPECT_EQ(click.channels[1], (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 0}));

  SignalSpec silence;
  silence.kind = SignalKind::Silence;
  EXPECT_EQ(generateSignal(silence, 44100, 3, 1).channels[0], (std::vector<double>{0, 0, 0}));
  // Zero frames gives empty audio rather than an error.
  EXPECT_EQ(generateSignal(sine, 44100, 0, 2).frames(), 0u);
}

// Root mean square of x over [from, to).
double rms(const std::vector<double>& x, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t n = from; n < to; ++n) sum += x[n] * x[n];
  return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(SignalTest, ProgramIsTonesAndNoiseBurstsAtItsLevel) {
  SignalSpec program;
  std::string error;
  program = parseSignalSpec("program", error).value();
  // 10^(-18/20) = 0.125893, the level that the next checks measure as an RMS.
  EXPECT_NEAR(program.amplitude, 0.125893, 1e-6);  // -18 dBFS
  const AudioData a = generateSignal(program, 48000, 96000, 2);
  EXPECT_TRUE(compareAudio(a, generateSignal(program, 48000, 96000, 2)).within(0.0));
  EXPECT_NEAR(rms(a.channels[0], 0, 96000), 0.125893, 0.01);
  // Each channel its own noise, one chord: they differ, yet move together.
  EXPECT_NE(a.channels[0], a.channels[1]);
  double product = 0.0;
  for (size_t n = 0; n < 96000; ++n) product += a.channels[0][n] * a.channels[1][n];
  // The mean product must exceed a fifth of the level squared, so the shared chord keeps the two
  // channels correlated despite their separate noise.
  EXPECT_GT(product / 96000.0, 0.2 * 0.125893 * 0.125893);
  // A burst four times a second: loud just after each start, quiet before the next.
  for (size_t start = 0; start < 96000; start += 12000) {
    EXPECT_GT(rms(a.channels[0], start, start + 480), 2.0 * rms(a.channels[0], start + 9600, start + 12000)) << start;
  }
  // A new seed changes the samples, and the level follows the amplitude field.
  program.seed = 9;
  program.amplitude = 0.5;
  const AudioData louder = generateSignal(program, 48000, 96000, 1);
  EXPECT_NE(louder.channels[0], a.channels[0]);
  EXPECT_NEAR(rms(louder.channels[0], 0, 96000), 0.5, 0.04);
}

TEST(SignalTest, ParsesSignalTexts) {
  const struct {
    const char* text;
    SignalKind kind;
    double frequency, frequencyEnd, amplitude;
    uint64_t seed;
  } valid[] = {
      {"sine", SignalKind::Sine, 1000, 20000, 0.5, 1},
      {"sine:440:0.25", SignalKind::Sine, 440, 20000, 0.25, 1},
      {"noise:0.1:42", SignalKind::Noise, 1000, 20000, 0.1, 42},
      {"impulse", SignalKind::Impulse, 1000, 20000, 1.0, 1},
      {"silence", SignalKind::Silence, 1000, 20000, 0.0, 1},
      {"sweep:50:5000:1e-1", SignalKind::Sweep, 50, 5000, 0.1, 1},
      {"program:0.25:3", SignalKind::Program, 1000, 20000, 0.25, 3},
  };
  for (const auto& c : valid) {
    std::string error;
    const auto signalSpec = parseSignalSpec(c.text, error);
    ASSERT_TRUE(signalSpec.has_value()) << c.text << ": " << error;
    EXPECT_EQ(signalSpec->kind, c.kind) << c.text;
    EXPECT_EQ(signalSpec->frequency, c.frequency) << c.text;
    EXPECT_EQ(signalSpec->frequencyEnd, c.frequencyEnd) << c.text;
    EXPECT_EQ(signalSpec->amplitude, c.amplitude) << c.text;
    EXPECT_EQ(signalSpec->seed, c.seed) << c.text;
  }
  // Each is refused with a message: an unknown kind, a non-number, too many or empty fields, a
  // fractional seed, a zero sweep start, a comma decimal, infinity, any argument to silence, and
  // three fields for program.
  for (const char* text : {"square", "sine:abc", "sine:1000:0.5:3", "sine:", "noise:0.5:1.5",
                           "sweep:0:100", "sine:1,5", "sine:inf", "silence:1", "program:0.1:2:3"}) {
    std::string error;
    EXPECT_FALSE(parseSignalSpec(text, error).has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(CompareTest, FindsTheLargestDifferenceAndTreatsNanAndShapes) {
  const double nan = std::nan("");
  const double inf = INFINITY;
  AudioData a, b;
  // NaN against NaN and inf against inf count as equal here, so the only difference is 1.0 against
  // 0.75 on channel 1, frame 1.
  a.channels = {{0.0, 0.5, nan, inf}, {1.0, 1.0, 1.0, 1.0}};
  b.channels = {{0.0, 0.5, nan, inf}, {1.0, 0.75, 1.0, 1.0}};
  Comparison result = compareAudio(a, b);
  ASSERT_TRUE(result.comparable);
  EXPECT_EQ(result.maxDifference, 0.25);
  EXPECT_EQ(result.channelOfMax, 1);
  EXPECT_EQ(result.frameOfMax, 1u);
  // within is inclusive: a difference of exactly 0.25 passes at 0.25.
  EXPECT_TRUE(result.within(0.25));
  EXPECT_FALSE(result.within(0.2));

  b.channels[0][2] = 0.0;  // NaN against a number
  // NaN against a number counts as an infinite difference.
  EXPECT_TRUE(std::isinf(compareAudio(a, b).maxDifference));
  b.channels[0][2] = nan;
  b.channels[0][3] = -inf;
  // inf against -inf fails any finite tolerance.
  EXPECT_FALSE(compareAudio(a, b).within(1e300));

  AudioData shorter = a;
  shorter.channels[0].pop_back();
  shorter.channels[1].pop_back();
  // Audio that differs in length, channel count or sample rate is not compared sample by sample.
  EXPECT_FALSE(compareAudio(a, shorter).comparable);
  AudioData mono = a;
  mono.channels.pop_back();
  EXPECT_NE(compareAudio(a, mono).reason.find("channel"), std::string::npos);
  AudioData otherRate = a;
  otherRate.sampleRate = 44100;
  EXPECT_FALSE(compareAudio(a, otherRate).within(1.0));
}

}  // namespace
}  // namespace hv::host
