// The shared suite's fixed signal through an effect's real entry (HostRig at
// its defaults: blocks of 512 frames at 44.1 kHz): noise on the main pair
// and, for the four-input effects, other noise on inputs 3 and 4. Parameter
// changes come between blocks, as a host sends them.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/HostRig.h"

namespace hv::test {

// The two outputs, one after the other.
using Render = std::vector<float>;

class EntryRender : public HostRig {
 public:
  explicit EntryRender(const std::string& path) : HostRig(path) {}
  host::Instance& instance() { return *plugin; }

  // `frames` more frames of the signal.
  Render run(size_t frames) {
    Inputs in;
    for (std::vector<float>& channel : in) channel.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
      in[0][i] = static_cast<float>(main.next()) * 0.5f;
      in[1][i] = static_cast<float>(main.next()) * 0.5f;
      in[2][i] = static_cast<float>(key.next()) * 0.7f;
      in[3][i] = static_cast<float>(key.next()) * 0.7f;
    }
    const Channels out = HostRig::run(in[0], in[1], in[2], in[3]);
    Render both = out.first;
    both.insert(both.end(), out.second.begin(), out.second.end());
    return both;
  }

 private:
  NoiseGenerator main{11};
  NoiseGenerator key{23};
};

// Each step: settings, then frames; the whole output.
struct Step {
  std::vector<Setting> settings;
  size_t frames;
};
inline Render renderSteps(const std::string& path, const std::vector<Step>& steps) {
  EntryRender rig(path);
  EXPECT_TRUE(rig.loaded());
  if (!rig.loaded()) return {};
  Render out;
  for (const Step& step : steps) {
    rig.set(step.settings);
    const Render part = rig.run(step.frames);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

inline bool finite(const Render& render) {
  for (float x : render)
    if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace hv::test
