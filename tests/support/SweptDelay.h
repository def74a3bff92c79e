// The swept delay line that the Chorus and the Flanger share, read at every
// frame from the output through the entry (HostRig): the swing that Range
// gives it about the centre, and the glides of Rate and Delay. Each effect's
// test gives its laws, cases and tolerances.
//
// Fed ramps at Depth 1 (and without feedback), each output is the mean of
// the input and the line's read d frames back, on the ramp x[n] - d · slope:
// so d = 2 (x[n] - out[n]) / slope.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/HostRig.h"
#include "tests/support/ModulationChecks.h"

namespace hv::test {

// A ramp that climbs by 2^-13 a frame from -1 and starts again every 16384
// frames: its values are exact in single precision, and the line reads
// between two of them on the same straight line.
inline constexpr size_t kRampFrames = 16384;
inline constexpr double kRampSlope = 1.0 / 8192.0;

inline std::vector<float> ramps(size_t frames) {
  std::vector<float> out(frames);
  for (size_t n = 0; n < frames; ++n) out[n] = static_cast<float>(static_cast<double>(n % kRampFrames) * kRampSlope - 1.0);
  return out;
}

// The delay in frames at each frame of an output of ramps; NaN where the
// read may reach back into the ramp before (up to `longest` + 2 frames into
// a ramp).
inline std::vector<double> delaysOnRamps(const std::vector<float>& out, double longest) {
  const std::vector<float> in = ramps(out.size());
  std::vector<double> delays(out.size(), std::numeric_limits<double>::quiet_NaN());
  for (size_t n = 0; n < out.size(); ++n) {
    if (static_cast<double>(n % kRampFrames) < longest + 2.0) continue;
    delays[n] = 2.0 * (static_cast<double>(in[n]) - out[n]) / kRampSlope;
  }
  return delays;
}

// An effect's swept delay: its deliverable, the settings that leave the line
// alone in the output besides Depth 1 (the Flanger's Feedback 0), its
// indices, and its laws from Delay to the centre in milliseconds and from
// Rate to the free rate in hertz.
struct SweptDelay {
  std::string path;
  Settings plain;
  int rate;
  int delay;
  int range;
  double (*centreMs)(double value);
  double (*rateHz)(double value);
};

struct SwingCase {
  float rate;
  float delay;
  float range;
};

// The delay swings about the centre from centre · (1 - Range) to
// centre · (1 + Range): its least and largest value on each side over 2.3 s
// of the sweep that `settings` give, within `tolerance` times the centre;
// at Range 0 it stays at the centre (read over two ramps).
inline void expectSwingAboutTheCentre(const SweptDelay& line, const Settings& settings,
                                      std::initializer_list<SwingCase> cases, double tolerance) {
  for (const SwingCase& c : cases) {
    Settings values = line.plain;
    values.insert(values.end(), settings.begin(), settings.end());
    values.insert(values.end(), {{line.delay, c.delay}, {line.range, c.range}});
    HostRig rig(line.path, {.rate = c.rate, .values = values});
    ASSERT_TRUE(rig.loaded());
    const double centre = line.centreMs(c.delay) * 0.001 * c.rate;
    const double shortest = centre * (1.0 - c.range);
    const double longest = centre * (1.0 + c.range);
    const size_t frames = c.range > 0.0f ? static_cast<size_t>(2.3 * c.rate) : 2 * kRampFrames;
    const Channels out = rig.run(ramps(frames));
    for (const auto* side : {&out.first, &out.second}) {
      double least = longest * 2.0;
      double largest = 0.0;
      for (double d : delaysOnRamps(*side, longest)) {
        if (std::isnan(d)) continue;
        least = std::min(least, d);
        largest = std::max(largest, d);
      }
      EXPECT_NEAR(least, shortest, tolerance * centre) << c.rate << " " << c.delay << " " << c.range;
      EXPECT_NEAR(largest, longest, tolerance * centre) << c.rate << " " << c.delay << " " << c.range;
    }
  }
}

// The values a glide test moves and holds, and how near the delay keeps to
// its course.
struct GlideFigures {
  double delayFrom;       // Delay at Range 0, moved to delayTo
  double delayTo;
  double delayTolerance;  // a fraction of the delay
  double sweptDelay;      // Delay at Range 0.5 while Rate moves
  double rateFrom;        // Rate's default
  double rateTo;
  double sweepTolerance;  // frames
};

// Rate glides in hertz and Delay in milliseconds on the 40 ms smoother,
// each changed after 4096 frames and read for 8192 more, at 44.1 and 96 kHz.
// At Range 0 the delay is the glided centre itself; at Range 0.5 it is
// centre · (1 + 0.5 sin φ), φ the sum of the glided rate's steps of
// 2π · Hz / rate, on the left 0.707 times that.
inline void expectRateAndDelayGlide(const SweptDelay& line, const GlideFigures& figures) {
  const size_t boundary = 4096;
  const size_t frames = boundary + 8192;
  const std::vector<float> in = ramps(frames);
  for (float rate : {44100.0f, 96000.0f}) {
    const double c = smootherCoefficient(rate);
    const auto glided = [&](double from, double to, size_t n) {
      return n < boundary ? from : to + (from - to) * std::pow(c, static_cast<double>(n - boundary + 1));
    };
    const auto runAndChange = [&](Settings settings, int index, double value) {
      settings.insert(settings.begin(), line.plain.begin(), line.plain.end());
      HostRig rig(line.path, {.rate = rate, .values = settings});
      return rig.runSettingAt(in, boundary, index, static_cast<float>(value));
    };

    const Channels moved = runAndChange({{line.range, 0.0f}, {line.delay, static_cast<float>(figures.delayFrom)}},
                                        line.delay, figures.delayTo);
    ASSERT_EQ(moved.first.size(), frames);
    const double toSamples = 0.001 * rate;
    for (const auto* side : {&moved.first, &moved.second}) {
      const auto delays = delaysOnRamps(*side, line.centreMs(figures.delayTo) * toSamples);
      for (size_t n = 0; n < frames; ++n) {
        if (std::isnan(delays[n])) continue;
        const double expected = glided(line.centreMs(figures.delayFrom), line.centreMs(figures.delayTo), n) * toSamples;
        ASSERT_NEAR(delays[n], expected, figures.delayTolerance * expected) << rate << " " << n;
      }
    }

    const double fromHz = line.rateHz(figures.rateFrom);
    const double toHz = line.rateHz(figures.rateTo);
    const Channels swept = runAndChange({{line.range, 0.5f}, {line.delay, static_cast<float>(figures.sweptDelay)}},
                                        line.rate, figures.rateTo);
    ASSERT_EQ(swept.first.size(), frames);
    const double centre = line.centreMs(figures.sweptDelay) * toSamples;
    const auto right = delaysOnRamps(swept.second, 1.5 * centre);
    const auto left = delaysOnRamps(swept.first, 1.5 * centre);
    double phase = 0.0;
    for (size_t n = 0; n < frames; ++n) {
      if (!std::isnan(right[n])) {
        ASSERT_NEAR(right[n], centre * (1.0 + 0.5 * std::sin(phase)), figures.sweepTolerance) << rate << " " << n;
        ASSERT_NEAR(left[n], centre * (1.0 + 0.5 * std::sin(0.707 * phase)), figures.sweepTolerance)
            << rate << " " << n;
      }
      phase += 2.0 * M_PI * glided(fromHz, toHz, n) / rate;
    }
  }
}

}  // namespace hv::test
