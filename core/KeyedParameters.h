// The head that the keyed dynamics' parameter tables share (the Compressor,
// the Gate and the Expander): Bypass, the key's source, Listen, the key's
// trim and low cut, and the input gain, at indices 0 to 5, and the first
// smoothers after the bypass fade. KeyedPluginBase builds the key from these
// rows by these indices, so every keyed table starts with the same six.
#pragma once

#include <array>
#include <cstddef>

#include "core/Formatters.h"
#include "core/Laws.h"
#include "core/Parameters.h"
#include "dsp/KeyHighPass.h"

namespace hv::keyed {

inline constexpr int kExternal = 1, kListen = 2, kTrim = 3, kLowCut = 4, kInput = 5;
inline constexpr int kSmoothTrim = 1, kSmoothInput = 2;

inline constexpr std::size_t kHeadRows = 6;

// A keyed effect's table: the shared head, then its own rows from index 6.
template <std::size_t OwnRows>
constexpr std::array<ParamSpec, kHeadRows + OwnRows> keyedTable(const std::array<ParamSpec, OwnRows>& own) {
  std::array<ParamSpec, kHeadRows + OwnRows> table{{
      bypassSwitch(),
      onOffSwitch(L"External", "External", 0.0f),
      onOffSwitch(L"Listen", "Listen", 0.0f),
      param(L"Trim", "Trim", 0.5f, decadeGain, formatGain),
      param(L"LowCut", "Low Cut", 0.0f, lowCutHz, formatLowCutHz),
      param(L"Input", "Input", 0.5f, decadeGain, formatGain),
  }};
  for (std::size_t i = 0; i < OwnRows; ++i) table[kHeadRows + i] = own[i];
  return table;
}

}  // namespace hv::keyed
