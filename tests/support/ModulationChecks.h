// The checks the modulation effects make through their entries (HostRig):
// a setting that passes the input untouched, a restart that matches a fresh
// instance, and the period of a modulation measured from the output's
// envelope; and the coefficient of the 40 ms smoother their glides follow.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/HostRig.h"

namespace hv::test {

// With `settings` the output is the input, bit for bit, at each rate in
// both process loops.
inline void expectPassesTheInput(const std::string& path, const Settings& settings,
                                 std::initializer_list<float> rates) {
  const auto left = noise(20000, 0.9f, 3);
  const auto right = noise(20000, 0.9f, 4);
  for (float rate : rates) {
    for (Precision precision : {Precision::Single, Precision::Double}) {
      HostRig rig(path, {.rate = rate, .precision = precision, .values = settings});
      if (!rig.loaded()) return;
      const Channels out = rig.run(left, right);
      EXPECT_EQ(out.first, left) << rate;
      EXPECT_EQ(out.second, right) << rate;
    }
  }
}

// The largest difference between two renders of equal length, on either
// channel, from frame `from` on.
inline float largestDifference(const Channels& a, const Channels& b, size_t from = 0) {
  float largest = 0.0f;
  for (size_t i = from; i < a.first.size(); ++i) {
    largest = std::max({largest, std::fabs(a.first[i] - b.first[i]), std::fabs(a.second[i] - b.second[i])});
  }
  return largest;
}

// The 40 ms smoother's coefficient at `rate`, in single precision as it
// holds it: k frames after a step it has covered 1 - c^(k+1) of it.
inline double smootherCoefficient(float rate) { return std::exp(-6.2831855f / (rate * 40.0f * 0.001f)); }

enum class Restart { TransportStart, Refresh };

// After 30000 frames of silence with `settings`, a transport start or a
// refresh (suspend and resume) makes the output that of a fresh instance
// whose transport starts with it: within `tolerance` of it, while the same
// instance played on without the restart differs by more than 0.05.
inline void expectRestartsLikeAFreshInstance(const std::string& path, float rate, const Settings& settings,
                                             Restart restart, float tolerance) {
  const HostOptions options{.rate = rate, .precision = Precision::Double, .values = settings};
  HostRig running(path, options), playedOn(path, options), fresh(path, options);
  if (!running.loaded() || !playedOn.loaded() || !fresh.loaded()) return;
  const std::vector<float> silence(30000, 0.0f);
  running.run(silence);
  playedOn.run(silence);
  if (restart == Restart::TransportStart) {
    running.startTransport();
  } else {
    running.plugin->suspend();
    running.plugin->resume();
  }
  fresh.startTransport();
  const auto in = noise(30000, 0.5f, 9);
  const Channels reference = fresh.run(in);
  EXPECT_LT(largestDifference(running.run(in), reference), tolerance);
  EXPECT_GT(largestDifference(playedOn.run(in), reference), 0.05f);
}

// A tone of exactly `period` samples per cycle, so that windows of whole
// cycles measure its level without ripple.
inline std::vector<float> tone(size_t frames, size_t period, float amplitude) {
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; ++i)
    out[i] = amplitude *
             static_cast<float>(std::sin(2.0 * M_PI * static_cast<double>(i % period) / static_cast<double>(period)));
  return out;
}

// The level of `x` in windows of `window` frames, from frame `from` on.
inline std::vector<double> envelope(const std::vector<float>& x, size_t window, size_t from = 0) {
  std::vector<double> levels;
  for (size_t start = from; start + window <= x.size(); start += window) {
    double sum = 0.0;
    for (size_t i = start; i < start + window; ++i) sum += static_cast<double>(x[i]) * x[i];
    levels.push_back(std::sqrt(sum / static_cast<double>(window)));
  }
  return levels;
}

// The period of a modulated level in frames: the lag between 0.8 and 1.2
// times `expected` at which the envelope best repeats itself (least squared
// difference), refined between windows by a parabola through the best lag
// and its neighbours. The output must hold more than two expected periods
// after `from`.
inline double envelopePeriod(const std::vector<float>& x, size_t window, double expected, size_t from = 0) {
  const std::vector<double> e = envelope(x, window, from);
  const auto lagOf = [&](double frames) { return static_cast<size_t>(frames / static_cast<double>(window)); };
  const size_t shortest = lagOf(0.8 * expected);
  const size_t longest = lagOf(1.2 * expected) + 1;
  if (e.size() <= longest + lagOf(expected) / 2) {
    ADD_FAILURE() << "too short for a period of " << expected << " frames";
    return 0.0;
  }
  const size_t span = e.size() - longest - 1;
  std::vector<double> difference;
  for (size_t lag = shortest - 1; lag <= longest + 1; ++lag) {
    double sum = 0.0;
    for (size_t k = 0; k < span; ++k) sum += (e[k + lag] - e[k]) * (e[k + lag] - e[k]);
    difference.push_back(sum);
  }
  size_t best = 1;
  for (size_t i = 1; i + 1 < difference.size(); ++i)
    if (difference[i] < difference[best]) best = i;
  const double below = difference[best - 1], at = difference[best], above = difference[best + 1];
  const double curvature = below - 2.0 * at + above;
  const double offset = curvature > 0.0 ? 0.5 * (below - above) / curvature : 0.0;
  return (static_cast<double>(shortest - 1 + best) + offset) * static_cast<double>(window);
}

// A steady input through the effect at `rate` with `settings`, the host at
// `tempo` in n/`denominator`: the level of the right and the left output
// repeats every `rightSeconds` and `leftSeconds`, to the fraction
// `tolerance`. The input is a tone of about `toneHz`, or a constant 0.5
// when it is 0.
inline void expectLevelPeriods(const std::string& path, float rate, const Settings& settings, double tempo,
                               int denominator, float toneHz, double rightSeconds, double leftSeconds,
                               double tolerance) {
  HostRig rig(path, {.rate = rate, .time = {.tempo = tempo, .denominator = denominator}, .values = settings});
  if (!rig.loaded()) return;
  const double shortest = std::min(rightSeconds, leftSeconds) * rate;
  const size_t frames = static_cast<size_t>(2.5 * std::max(rightSeconds, leftSeconds) * rate);
  size_t window = std::max<size_t>(1, static_cast<size_t>(shortest / 400.0));
  std::vector<float> input(frames, 0.5f);
  if (toneHz > 0.0f) {
    const size_t cycle = static_cast<size_t>(rate / toneHz);
    window = cycle * std::max<size_t>(1, window / cycle);
    input = tone(frames, cycle, 0.5f);
  }
  const Channels out = rig.run(input);
  EXPECT_NEAR(envelopePeriod(out.second, window, rightSeconds * rate) / rate, rightSeconds, rightSeconds * tolerance)
      << path << " at " << rate;
  EXPECT_NEAR(envelopePeriod(out.first, window, leftSeconds * rate) / rate, leftSeconds, leftSeconds * tolerance)
      << path << " at " << rate;
}

}  // namespace hv::test
