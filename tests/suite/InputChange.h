// What one stretch of bad input does to an effect's output, measured against
// the same input with silence in its place: how many frames change by more
// than a small fraction of the clean output's peak, and by how much at most.
// A burst that rings on after a bad sample shows as a long run of changed
// frames; a bad sample read as silence changes none.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <vector>

#include "host/Instance.h"
#include "tests/support/HostOptions.h"

namespace hv::test {

// Channels of one signal: the main pair, then inputs 3 and 4.
using Signal = std::vector<std::vector<float>>;

// The signal through the real entry in blocks of 512, in 32 or 64 bits (the
// side-chain silent where the signal has none); the two outputs.
inline Signal renderSignal(host::Instance& plugin, const Signal& input, bool wide = false) {
  Inputs in;
  for (size_t c = 0; c < in.size(); ++c) in[c] = c < input.size() ? input[c] : std::vector<float>(input[0].size());
  const auto process = [&plugin](auto** inputs, auto** outputs, VstInt32 frames) {
    EXPECT_TRUE(plugin.process(inputs, outputs, frames));
  };
  const Channels out = wide ? processInBlocks<double>(in, 512, plugin.context(), process)
                            : processInBlocks<float>(in, 512, plugin.context(), process);
  return {out.first, out.second};
}

struct Change {
  size_t frames = 0;     // frames where either output moved beyond the bound
  float largest = 0.0f;  // the largest move of any sample
  bool finite = true;    // every sample of the changed output finite
};

inline std::ostream& operator<<(std::ostream& out, const Change& change) {
  return out << change.frames << " frames changed, by up to " << change.largest
             << (change.finite ? "" : ", not finite");
}

// From frame `from` on: the frames of `changed` that differ from `clean` by
// more than `fraction` of clean's peak (over all of it).
inline Change changeFrom(const Signal& clean, const Signal& changed, size_t from = 0, float fraction = 1e-3f) {
  float cleanPeak = 0.0f;
  for (const auto& channel : clean) cleanPeak = std::max(cleanPeak, peak(channel));
  const float bound = fraction * cleanPeak;
  Change change;
  for (size_t i = from; i < clean[0].size(); ++i) {
    bool moved = false;
    for (size_t c = 0; c < 2; ++c) {
      const float x = changed[c][i];
      if (!std::isfinite(x)) {
        change.finite = false;
        moved = true;
        continue;
      }
      const float d = std::fabs(x - clean[c][i]);
      change.largest = std::max(change.largest, d);
      moved = moved || d > bound;
    }
    if (moved) ++change.frames;
  }
  return change;
}

}  // namespace hv::test
