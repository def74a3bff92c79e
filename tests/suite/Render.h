// An effect through its real entry, rendering a fixed signal: noise on the
// main pair and, for the four-input effects, other noise on inputs 3 and 4,
// in blocks of 512 frames at 44.1 kHz. Parameter changes come between blocks,
// as a host sends them.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/EffectRig.h"
#include "tests/support/PluginTest.h"

namespace hv::test {

struct Setting {
  int index;
  float value;
};

// The two outputs, one after the other.
using Render = std::vector<float>;

class EntryRender {
 public:
  explicit EntryRender(const std::string& path) : plugin(loadPlugin(path)) {
    if (!plugin) return;
    plugin->setSampleRate(44100.0f);
    plugin->resume();
  }
  bool loaded() const { return plugin != nullptr; }
  host::Instance& instance() { return *plugin; }

  void set(const std::vector<Setting>& settings) {
    for (const Setting& s : settings) plugin->setParameter(s.index, s.value);
  }
  // `frames` more frames of the signal.
  Render run(size_t frames) {
    Render out;
    for (size_t done = 0; done < frames; done += 512) {
      const size_t n = std::min<size_t>(512, frames - done);
      std::vector<std::vector<float>> in(4, std::vector<float>(n));
      for (size_t i = 0; i < n; ++i) {
        in[0][i] = static_cast<float>(main.next()) * 0.5f;
        in[1][i] = static_cast<float>(main.next()) * 0.5f;
        in[2][i] = static_cast<float>(key.next()) * 0.7f;
        in[3][i] = static_cast<float>(key.next()) * 0.7f;
      }
      in.resize(static_cast<size_t>(plugin->numInputs()));
      const auto o = processBlock<float>(*plugin, in);
      out.insert(out.end(), o[0].begin(), o[0].end());
      out.insert(out.end(), o[1].begin(), o[1].end());
    }
    return out;
  }

 private:
  ScopedDataHome home;  // before the plug-in: it reads the settings
  std::unique_ptr<host::Instance> plugin;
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
