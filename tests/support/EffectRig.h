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

  ScopedDataHome home;  // before the plug-in: it reads the settings
  Plugin plugin{nullptr};
};

}  // namespace hv::test
