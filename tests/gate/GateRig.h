// The Gate and the Expander in this process, with the signals their tests
// feed: a steady main input and a key that passes the key high-pass whole.
#pragma once

#include <vector>

#include "effects/expander/Plugin.h"
#include "effects/gate/Plugin.h"
#include "tests/support/InProcessRig.h"

namespace hv::test {

using GateRig = InProcessRig<gate::Plugin>;
using ExpanderRig = InProcessRig<expander::Plugin>;

inline std::vector<float> constant(size_t frames, float value) { return std::vector<float>(frames, value); }

// +a, -a, +a, ...: at half the sample rate, far above any Low Cut.
inline std::vector<float> alternating(size_t frames, float amplitude) {
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; ++i) out[i] = i % 2 == 0 ? amplitude : -amplitude;
  return out;
}

// Runs `frames` of a steady main input keyed by inputs 3 and 4 (External on).
template <typename Rig>
Channels runKeyed(Rig& rig, size_t frames, float main, const std::vector<float>& key) {
  rig.set(gate::kExternal, 1.0f);
  return rig.run(constant(frames, main), {}, key);
}

}  // namespace hv::test
