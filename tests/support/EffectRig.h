// An effect's Plugin in this process, fed block by block (512 frames), with
// the signal helpers its tests share (`using namespace test::signals` brings
// them into an effect's namespace). Four-input effects take their
// side-chain or key pair as the third and fourth channels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "host/Signals.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/PluginTest.h"

namespace hv::test {

inline namespace signals {

using Channels = std::pair<std::vector<float>, std::vector<float>>;

inline std::vector<float> noise(size_t frames, float amplitude = 0.5f, uint64_t seed = 7) {
  NoiseGenerator generator(seed);
  std::vector<float> out(frames);
  for (float& x : out) x = static_cast<float>(generator.next()) * amplitude;
  return out;
}

// Noise with a NaN at frame 100 and an infinity at frame 200: an effect must
// recover from them.
inline std::vector<float> noiseWithBadSamples(size_t frames, float amplitude = 0.5f) {
  std::vector<float> out = noise(frames, amplitude);
  out[100] = std::numeric_limits<float>::quiet_NaN();
  out[200] = std::numeric_limits<float>::infinity();
  return out;
}

inline std::vector<float> sine(size_t frames, float hz, float amplitude, float rate = 44100.0f) {
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; ++i)
    out[i] = amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(i) / rate));
  return out;
}

inline float peak(const std::vector<float>& x, size_t from = 0) {
  float p = 0.0f;
  for (size_t i = from; i < x.size(); ++i) p = std::max(p, std::fabs(x[i]));
  return p;
}

inline bool allFinite(const std::vector<float>& x) {
  for (float s : x)
    if (!std::isfinite(s)) return false;
  return true;
}

}  // namespace signals

template <typename Plugin>
class EffectRig {
 public:
  explicit EffectRig(float rate = 44100.0f) {
    plugin.setSampleRate(rate);
    plugin.resume();
  }
  void set(int index, float value) { plugin.setParameter(index, value); }
  // The six meters, each read once.
  std::vector<float> meterLevels() {
    std::vector<float> levels;
    for (int k = 0; k < 6; ++k) levels.push_back(plugin.getMeterLevel(k));
    return levels;
  }
  // The meters just after a refresh that follows loud noise: each must be at
  // its rest value, not at what the noise left.
  std::vector<float> metersAfterARefresh() {
    run(noise(2000, 0.9f));
    plugin.refreshParameters();
    return meterLevels();
  }

  // The same signal on both channels unless a right channel is given; silent
  // side-chain inputs unless a pair is given.
  Channels run(const std::vector<float>& left, std::vector<float> right = {},
               std::vector<float> auxLeft = {}, std::vector<float> auxRight = {}) {
    const size_t frames = left.size();
    if (right.empty()) right = left;
    if (auxLeft.empty()) auxLeft.assign(frames, 0.0f);
    if (auxRight.empty()) auxRight = auxLeft;
    Channels out{std::vector<float>(frames), std::vector<float>(frames)};
    std::vector<float> l = left;
    for (size_t start = 0; start < frames; start += 512) {
      const size_t n = std::min<size_t>(512, frames - start);
      float* in[] = {l.data() + start, right.data() + start, auxLeft.data() + start,
                     auxRight.data() + start};
      float* o[] = {out.first.data() + start, out.second.data() + start};
      plugin.processReplacing(in, o, static_cast<VstInt32>(n));
    }
    return out;
  }

  // Allocations while both process loops run over `main` on the main pair
  // and `key` (else `main`) on inputs 3 and 4, and the meters are read;
  // `between` runs between the two loops. The 32-bit output must be finite.
  template <typename Between>
  int allocationsWhileProcessing(const std::vector<float>& main, std::vector<float> key, Between between);
  int allocationsWhileProcessing(const std::vector<float>& main, std::vector<float> key = {}) {
    return allocationsWhileProcessing(main, std::move(key), [] {});
  }

  ScopedDataHome home;  // before the plug-in: it reads the settings
  Plugin plugin{nullptr};
};

template <typename Plugin>
template <typename Between>
int EffectRig<Plugin>::allocationsWhileProcessing(const std::vector<float>& main, std::vector<float> key,
                                                  Between between) {
  const size_t frames = main.size();
  if (key.empty()) key = main;
  std::vector<float> left = main, right = main, keyLeft = key, keyRight = key;
  std::vector<float> outLeft(frames), outRight(frames);
  std::vector<double> wideMain(main.begin(), main.end()), wideKey(key.begin(), key.end());
  std::vector<double> wideOutLeft(frames), wideOutRight(frames);
  float* inputs[] = {left.data(), right.data(), keyLeft.data(), keyRight.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  double* wideInputs[] = {wideMain.data(), wideMain.data(), wideKey.data(), wideKey.data()};
  double* wideOutputs[] = {wideOutLeft.data(), wideOutRight.data()};
  const auto n = static_cast<VstInt32>(frames);

  startCountingAllocations();
  plugin.processReplacing(inputs, outputs, n);
  between();
  plugin.processDoubleReplacing(wideInputs, wideOutputs, n);
  for (int k = 0; k < 6; ++k) plugin.getMeterLevel(k);
  const int count = stopCountingAllocations();
  EXPECT_TRUE(allFinite(outLeft));
  return count;
}

}  // namespace hv::test
