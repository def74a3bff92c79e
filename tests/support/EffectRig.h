// An effect's Plugin in this process, fed block by block (512 frames).
// Four-input effects take their side-chain or key pair as the third and
// fourth channels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "tests/support/PluginTest.h"
#include "tests/support/Signals.h"

namespace hv::test {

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
