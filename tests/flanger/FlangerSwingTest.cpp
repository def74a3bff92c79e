// The Flanger's swept delay through its entry, read at every frame from
// the output: the swing that Range gives it about the centre, and the glides
// of Rate and Delay.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "effects/flanger/Parameters.h"
#include "tests/support/ModulationChecks.h"

namespace hv::flanger {
namespace {

// A ramp that climbs by 2^-13 a frame from -1 and starts again every 16384
// frames: its values are exact in single precision, and the line reads
// between two of them on the same straight line.
constexpr size_t kRampFrames = 16384;
constexpr double kRampSlope = 1.0 / 8192.0;

std::vector<float> ramps(size_t frames) {
  std::vector<float> out(frames);
  for (size_t n = 0; n < frames; ++n) out[n] = static_cast<float>(static_cast<double>(n % kRampFrames) * kRampSlope - 1.0);
  return out;
}

// At Depth 1 without feedback each output is the mean of the input and the
// line's read d frames back, on the ramp x[n] - d · slope: so
// d = 2 (x[n] - out[n]) / slope. NaN where the read may reach back into the
// ramp before (up to `longest` + 2 frames into a ramp).
std::vector<double> delaysOnRamps(const std::vector<float>& out, double longest) {
  const std::vector<float> in = ramps(out.size());
  std::vector<double> delays(out.size(), std::numeric_limits<double>::quiet_NaN());
  for (size_t n = 0; n < out.size(); ++n) {
    if (static_cast<double>(n % kRampFrames) < longest + 2.0) continue;
    delays[n] = 2.0 * (static_cast<double>(in[n]) - out[n]) / kRampSlope;
  }
  return delays;
}

double centreMs(double v) { return v * v * 9.9 + 0.1; }
double freeRateHz(double v) { return v * v * 19.9 + 0.1; }

// The delay swings about the centre (Delay² · 9.9 + 0.1 ms) from
// centre · (1 - Range) to centre · (1 + Range): its least and largest value
// over a sweep of each side at the default rate (0.5 Hz, the left at 0.707
// times that). A peak may fall where a ramp starts and the delay cannot be
// read; at these rates and delays the sweep stays within 0.05 % of the
// centre of its peak there.
TEST(FlangerAudio, RangeSwingsTheDelayAboutTheCentre) {
  const struct {
    float rate;
    float delay;
    float range;
  } cases[] = {
      {44100.0f, 0.5f, 0.5f},
      {48000.0f, 0.8f, 1.0f},
      {96000.0f, 0.3f, 0.25f},
      {22050.0f, 1.0f, 0.75f},
  };
  for (const auto& c : cases) {
    test::HostRig rig(HV_FLANGER_PLUGIN,
                      {.rate = c.rate, .values = {{kFeedback, 0.0f}, {kDelay, c.delay}, {kRange, c.range}}});
    ASSERT_TRUE(rig.loaded());
    const double centre = centreMs(c.delay) * 0.001 * c.rate;
    const double shortest = centre * (1.0 - c.range);
    const double longest = centre * (1.0 + c.range);
    const test::Channels out = rig.run(ramps(static_cast<size_t>(2.3 * c.rate)));
    for (const auto* side : {&out.first, &out.second}) {
      double least = longest * 2.0;
      double largest = 0.0;
      for (double d : delaysOnRamps(*side, longest)) {
        if (std::isnan(d)) continue;
        least = std::min(least, d);
        largest = std::max(largest, d);
      }
      EXPECT_NEAR(least, shortest, 5e-4 * centre) << c.rate << " " << c.delay << " " << c.range;
      EXPECT_NEAR(largest, longest, 5e-4 * centre) << c.rate << " " << c.delay << " " << c.range;
    }
  }
}

// Rate glides in hertz and Delay in milliseconds on the 40 ms smoother: k
// frames after a change they have covered 1 - c^(k+1) of it,
// c = exp(-2π / (rate · 40 ms)). At Range 0 the delay is the centre itself;
// at Range 0.5 it is centre · (1 + 0.5 sin φ), φ the sum of the glided
// rate's steps of 2π · Hz / rate, on the left 0.707 times that. (In single
// precision a glide's last steps stall a few hundred-thousandths of its
// value short for a while, and the oscillator's phase drifts by a few
// ten-thousandths of a radian in 12000 frames.)
TEST(FlangerAudio, RateAndDelayGlideOverFortyMilliseconds) {
  const size_t boundary = 4096;
  const size_t frames = boundary + 8192;
  for (float rate : {44100.0f, 96000.0f}) {
    // The coefficient in single precision, as the smoother holds it.
    const double c = std::exp(-6.2831855f / (rate * 40.0f * 0.001f));
    const auto glided = [&](double from, double to, size_t n) {
      return n < boundary ? from : to + (from - to) * std::pow(c, static_cast<double>(n - boundary + 1));
    };
    const std::vector<float> in = ramps(frames);
    const std::vector<float> before(in.begin(), in.begin() + boundary);
    const std::vector<float> after(in.begin() + boundary, in.end());
    const auto runAndChange = [&](const test::Settings& settings, int index, float value) {
      test::HostRig rig(HV_FLANGER_PLUGIN, {.rate = rate, .values = settings});
      if (!rig.loaded()) return test::Channels{};
      test::Channels out = rig.run(before);
      rig.set(index, value);
      const test::Channels rest = rig.run(after);
      out.first.insert(out.first.end(), rest.first.begin(), rest.first.end());
      out.second.insert(out.second.end(), rest.second.begin(), rest.second.end());
      return out;
    };

    const test::Channels moved = runAndChange({{kFeedback, 0.0f}, {kRange, 0.0f}, {kDelay, 0.2f}}, kDelay, 0.9f);
    ASSERT_EQ(moved.first.size(), frames);
    const double toSamples = 0.001 * rate;
    for (const auto* side : {&moved.first, &moved.second}) {
      const auto delays = delaysOnRamps(*side, centreMs(0.9) * toSamples);
      for (size_t n = 0; n < frames; ++n) {
        if (std::isnan(delays[n])) continue;
        const double expected = glided(centreMs(0.2), centreMs(0.9), n) * toSamples;
        ASSERT_NEAR(delays[n], expected, 1e-4 * expected) << rate << " " << n;
      }
    }

    const double fromHz = freeRateHz(0.141776);
    const double toHz = freeRateHz(0.5);
    const test::Channels swept = runAndChange({{kFeedback, 0.0f}, {kRange, 0.5f}}, kRate, 0.5f);
    ASSERT_EQ(swept.first.size(), frames);
    const double centre = centreMs(0.5) * toSamples;
    const auto right = delaysOnRamps(swept.second, 1.5 * centre);
    const auto left = delaysOnRamps(swept.first, 1.5 * centre);
    double phase = 0.0;
    for (size_t n = 0; n < frames; ++n) {
      if (!std::isnan(right[n])) {
        ASSERT_NEAR(right[n], centre * (1.0 + 0.5 * std::sin(phase)), 0.1) << rate << " " << n;
        ASSERT_NEAR(left[n], centre * (1.0 + 0.5 * std::sin(0.707 * phase)), 0.1) << rate << " " << n;
      }
      phase += 2.0 * M_PI * glided(fromHz, toHz, n) / rate;
    }
  }
}

}  // namespace
}  // namespace hv::flanger
