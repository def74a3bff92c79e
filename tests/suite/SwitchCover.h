// Settings that put every position of every switch and choice at work at
// least once, with the sections it gates: a base with each switch at its
// last position (sections on, the widest choices), then each switch through
// its other positions with the rest left at the base. Not the product of all
// positions, which grows past any test's time. Bypass and Listen stay off in
// the base, since either hides the processed output, and take their own
// positions like any other switch.
#pragma once

#include <string>
#include <vector>

#include "core/EffectInfo.h"
#include "core/KeyedPluginBase.h"
#include "tests/suite/Render.h"

namespace hv::test {

struct SwitchSettings {
  std::string name;  // "base" or "<switch>=<position>"
  std::vector<Setting> settings;
  // A position of the noise switch other than its default: two instances
  // never sound alike there.
  bool playsNoise = false;
};

inline bool hidesTheProcessedOutput(const EffectInfo& info, int index) {
  return index == 0 || (info.numInputs == 4 && index == keyed::kListen);
}

// The base comes first. With `noise` false the noise switch stays at its
// default throughout, for tests that compare two instances.
inline std::vector<SwitchSettings> everySwitchPosition(const EffectInfo& info, bool noise = true) {
  std::vector<Setting> base;
  std::vector<int> switches;
  for (int i = 0; i < info.numParams(); ++i) {
    const ParamSpec& row = info.parameters[static_cast<size_t>(i)];
    if (!row.reading.isSwitch() || (!noise && i == info.noiseSwitch)) continue;
    switches.push_back(i);
    const int position = hidesTheProcessedOutput(info, i) ? 0 : row.reading.positions - 1;
    base.push_back({i, row.reading.valueOf(position)});
  }
  const auto playsNoise = [&info](const std::vector<Setting>& settings) {
    for (const Setting& s : settings)
      if (s.index == info.noiseSwitch && s.value != info.parameters[static_cast<size_t>(s.index)].defaultValue)
        return true;
    return false;
  };
  std::vector<SwitchSettings> cover{{"base", base, playsNoise(base)}};
  for (size_t k = 0; k < switches.size(); ++k) {
    const ParamSpec& row = info.parameters[static_cast<size_t>(switches[k])];
    for (int position = 0; position < row.reading.positions; ++position) {
      const float value = row.reading.valueOf(position);
      if (value == base[k].value) continue;
      std::vector<Setting> settings = base;
      settings[k].value = value;
      cover.push_back({std::string(row.name) + "=" + std::to_string(position), settings, playsNoise(settings)});
    }
  }
  return cover;
}

}  // namespace hv::test
