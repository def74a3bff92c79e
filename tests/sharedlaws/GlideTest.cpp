// One glided value of each family, stepped through the entry while a
// constant plays: the output follows a one-pole glide of 40 ms / 2 pi, so it
// covers 1 - 1/e of the step after 6.37 ms and 1 - exp(-2 pi t / 40 ms) of
// it at any time t, at every rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "effects/channel/Parameters.h"
#include "effects/compressor/Parameters.h"
#include "effects/delay/Parameters.h"
#include "effects/equaliser/Parameters.h"
#include "effects/tremolo/Parameters.h"
#include "effects/utility/Parameters.h"
#include "tests/support/HostOptions.h"
#include "tests/support/PluginTest.h"

namespace hv::test {
namespace {

struct GlideCase {
  const char* family;
  std::string path;
  Settings settings;  // in place before the step, without a glide
  int index;                           // the value stepped
  float to;
  float input;  // the constant on the main inputs
  // The glided quantity from the output over the input, up to a scale and an offset.
  std::function<double(double)> reading = [](double ratio) { return ratio; };
};

// Output over input on the left on the last frame before the step, and
// from the first frame after it for `seconds`, past the reported latency.
struct StepResponse {
  double before = 0.0;
  std::vector<double> after;
};

StepResponse responseToTheStep(const GlideCase& c, float rate, double seconds) {
  ScopedDataHome home;
  auto plugin = loadPlugin(c.path);
  if (!plugin) return {};
  plugin->setSampleRate(rate);
  for (const Setting& s : c.settings) plugin->setParameter(s.index, s.value);
  plugin->resume();
  const auto latency = static_cast<size_t>(plugin->initialDelay());
  const auto frames = static_cast<size_t>(seconds * rate) + latency;
  // A side-chain or key, where there is one, stays silent.
  std::vector<std::vector<float>> block(static_cast<size_t>(plugin->numInputs()), std::vector<float>(512, 0.0f));
  block[0].assign(512, c.input);
  block[1].assign(512, c.input);
  StepResponse response;
  response.before = static_cast<double>(processBlock<float>(*plugin, block)[0].back()) / c.input;
  plugin->setParameter(c.index, c.to);
  std::vector<float> out;
  while (out.size() < frames) {
    const std::vector<float> left = processBlock<float>(*plugin, block)[0];
    out.insert(out.end(), left.begin(), left.end());
  }
  for (size_t i = latency; i < frames; ++i) response.after.push_back(static_cast<double>(out[i]) / c.input);
  return response;
}

std::vector<GlideCase> glideCases() {
  return {
      {"channel strip: Channel's output gain, behind its limiter's delay", HV_CHANNEL_PLUGIN, {}, channel::kOutput,
       1.0f, 0.02f},
      {"dynamics: the Compressor's makeup", HV_COMPRESSOR_PLUGIN, {}, compressor::kMakeup, 1.0f, 0.02f},
      {"equaliser: the Equaliser's input gain", HV_EQUALISER_PLUGIN, {}, equaliser::kInput, 1.0f, 0.02f},
      // The echoes arrive after 6 s: until then the output is cos(mix * pi / 2) of the input.
      {"delay: the Delay's equal-power mix", HV_DELAY_PLUGIN,
       {{delay::kLTime, 1.0f}, {delay::kRTime, 1.0f}, {delay::kMix, 0.0f}}, delay::kMix, 1.0f, 0.5f,
       [](double ratio) { return std::acos(std::clamp(ratio, -1.0, 1.0)); }},
      // The square holds the top for its first second at 0.5 Hz: the gain is 1 + depth.
      {"modulation: the Tremolo's depth", HV_TREMOLO_PLUGIN, {{tremolo::kShape, 0.5f}}, tremolo::kDepth, 0.0f, 0.5f},
      {"utility: the Utility's level", HV_UTILITY_PLUGIN, {}, utility::kLevel, 0.5f, 0.5f},
  };
}

// Frame k after the step has taken k + 1 steps of exp(-2 pi / (rate * 40
// ms)): it has covered 1 - exp(-(k + 1) / tau) of the way, tau = rate *
// 40 ms / 2 pi frames, and first reaches 1 - 1/e at k + 1 = ceil(tau).
TEST(SharedLaws, OneGlidePerFamilyTakesFortyMillisecondsOverTwoPi) {
  for (const GlideCase& c : glideCases()) {
    for (float rate : {44100.0f, 96000.0f}) {
      SCOPED_TRACE(std::string(c.family) + " at " + std::to_string(static_cast<int>(rate)) + " Hz");
      const StepResponse response = responseToTheStep(c, rate, 0.3);
      ASSERT_FALSE(response.after.empty());
      // 0.3 s is 47 time constants: the glide has arrived.
      const double from = c.reading(response.before);
      const double to = c.reading(response.after.back());
      ASSERT_GT(std::fabs(to - from), 0.1);
      const auto covered = [&](size_t k) { return (c.reading(response.after[k]) - from) / (to - from); };
      const double tau = rate * 0.04 / (2.0 * std::numbers::pi);
      size_t crossing = 0;
      while (crossing < response.after.size() && covered(crossing) < 1.0 - std::exp(-1.0)) ++crossing;
      EXPECT_NEAR(static_cast<double>(crossing), std::ceil(tau) - 1.0, 1.0);
      for (double ms : {0.5, 2.0, 6.0, 15.0, 30.0}) {
        const auto k = static_cast<size_t>(std::lround(ms * 0.001 * rate)) - 1;
        EXPECT_NEAR(covered(k), 1.0 - std::exp(-static_cast<double>(k + 1) / tau), 5e-4) << ms << " ms";
      }
    }
  }
}

}  // namespace
}  // namespace hv::test
