// A Channel strip in this process, fed block by block.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "effects/channel/Plugin.h"
#include "host/Signals.h"
#include "tests/support/PluginTest.h"

namespace hv::test {

using Channels = std::pair<std::vector<float>, std::vector<float>>;

class ChannelRig {
 public:
  explicit ChannelRig(float rate = 44100.0f) {
    plugin.setSampleRate(rate);
    plugin.resume();
  }
  void set(int index, float value) { plugin.setParameter(index, value); }

  // Processes in blocks of 512 frames, the same signal on both channels
  // unless a right channel is given.
  Channels run(const std::vector<float>& left, std::vector<float> right = {}) {
    if (right.empty()) right = left;
    Channels out{std::vector<float>(left.size()), std::vector<float>(left.size())};
    std::vector<float> l = left;
    for (size_t start = 0; start < l.size(); start += 512) {
      const size_t frames = std::min<size_t>(512, l.size() - start);
      float* in[] = {l.data() + start, right.data() + start};
      float* o[] = {out.first.data() + start, out.second.data() + start};
      plugin.processReplacing(in, o, static_cast<VstInt32>(frames));
    }
    return out;
  }

  ScopedDataHome home;  // before the plug-in: it reads the settings
  channel::Plugin plugin{nullptr};
};

inline std::vector<float> noise(size_t frames, float amplitude = 0.5f, uint64_t seed = 7) {
  host::NoiseGenerator generator(seed);
  std::vector<float> out(frames);
  for (float& x : out) x = static_cast<float>(generator.next()) * amplitude;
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

}  // namespace hv::test
