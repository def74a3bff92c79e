// One row per parameter: everything the suite knows about it in one place.
// The host name and preset key, the default, the law that maps the value to
// the units the audio code uses, the text that hosts and knob pop-ups show,
// and for a switch how the value reads as a position. The effect's audio
// code, its host texts and its editor all read the same row.
//
// A stored value may lie outside 0..1 (a preset or a host can store
// anything): every law, text and position reads it held to 0..1, NaN as the
// default (PluginBase::heldValue).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hv {

// A stored value as every law, text and position reads it: held to 0..1,
// NaN as the parameter's default. Within 0..1 the stored value itself.
constexpr float holdValue(float stored, float defaultValue) {
  if (stored >= 0.0f && stored <= 1.0f) return stored;
  if (stored > 1.0f) return 1.0f;
  if (stored < 0.0f) return 0.0f;
  return defaultValue;
}

// From a held value (0..1) to the units of the audio code.
using Law = float (*)(float value);
// From a held value to the text a user reads; at least kFormatterCapacity
// bytes are writable.
using Formatter = void (*)(float value, char* text);
// A text that also reads other parameters (the held values of the row's
// `dependsOn`, in that order): a time that reads "Inactive" while a Link
// switch is on, a threshold whose range a switch selects.
using DependentFormatter = void (*)(float value, const float* dependencies, char* text);

// How a stored value reads as the position of a switch. The effect
// processes that position, its editor draws it, and a click moves to the
// next position the effect would change to. A switch stores position k of
// n as k / (n - 1).
struct SwitchReading {
  enum class Rule : uint8_t {
    None,         // not a switch
    OnAboveZero,  // two positions: on when the held value is above 0
    OnUnlessZero, // two positions: on whenever the stored value is not 0, NaN too (the bypass fade)
    Below,        // position k while the held value is below below[k], else the last
  };
  static constexpr int kMaxThresholds = 7;

  Rule rule = Rule::None;
  int positions = 0;
  std::array<float, kMaxThresholds> below{};

  constexpr bool isSwitch() const { return rule != Rule::None; }

  // `stored` as it is stored, `held` as PluginBase::heldValue reads it.
  constexpr int position(float stored, float held) const {
    switch (rule) {
      case Rule::OnAboveZero:
        return held > 0.0f ? 1 : 0;
      case Rule::OnUnlessZero:
        return stored != 0.0f ? 1 : 0;
      case Rule::Below:
        for (int k = 0; k + 1 < positions; ++k) {
          if (held < below[static_cast<size_t>(k)]) return k;
        }
        return positions - 1;
      case Rule::None:
        break;
    }
    return 0;
  }

  // The value a switch stores for position k.
  constexpr float valueOf(int k) const {
    return positions > 1 ? static_cast<float>(k) / static_cast<float>(positions - 1) : 0.0f;
  }
};

constexpr SwitchReading onAboveZero() { return {.rule = SwitchReading::Rule::OnAboveZero, .positions = 2}; }
constexpr SwitchReading onUnlessZero() { return {.rule = SwitchReading::Rule::OnUnlessZero, .positions = 2}; }

// n + 1 positions from n strict "below" thresholds, lowest first:
// positionsBelow({0.33f, 0.66f}) reads 0.3 as 0, 0.5 as 1, 0.7 as 2.
template <std::size_t N>
constexpr SwitchReading positionsBelow(const float (&thresholds)[N]) {
  static_assert(N >= 1 && N <= SwitchReading::kMaxThresholds);
  SwitchReading reading{.rule = SwitchReading::Rule::Below, .positions = static_cast<int>(N) + 1};
  for (std::size_t k = 0; k < N; ++k) reading.below[k] = thresholds[k];
  return reading;
}

struct ParamSpec {
  const wchar_t* key = nullptr;         // preset-file key; null: not saved or loaded
  const char* name = nullptr;           // host name (first 8 characters used); null: no name
  float defaultValue = 0.0f;
  Law law = nullptr;                    // held value to units; null: the held value itself
  Formatter text = nullptr;             // host text and knob pop-up; null: see below
  SwitchReading reading{};              // switches only
  const char* const* positionNames = nullptr;  // a multi-position switch's texts, by position
  DependentFormatter dependentText = nullptr;  // in place of `text` when other values count
  std::array<int, 2> dependsOn{-1, -1};        // the parameters dependentText reads
};

// The row's text for a stored value (held as above) and the held values of
// its `dependsOn`: the dependent text, else the position's name, else the
// text; false when the row has none.
bool writeRowText(const ParamSpec& row, float stored, float held, const float* dependencies, char* text);

// Row helpers for the common kinds; anything else is written with
// designated initializers.

// A continuous parameter: a knob. `law` null: the value is used as it is.
constexpr ParamSpec param(const wchar_t* key, const char* name, float defaultValue, Law law,
                          Formatter text) {
  return {.key = key, .name = name, .defaultValue = defaultValue, .law = law, .text = text};
}

// An on/off switch: on when above 0; its text "true" or "false".
void formatSwitchValue(float value, char* text);
constexpr ParamSpec onOffSwitch(const wchar_t* key, const char* name, float defaultValue) {
  return {.key = key, .name = name, .defaultValue = defaultValue, .text = formatSwitchValue,
          .reading = onAboveZero()};
}

// Parameter 0 of every effect: the 40 ms bypass fade runs towards the dry
// signal whenever the value is not 0 (NaN too); its text reads "true" only
// above 0.
constexpr ParamSpec bypassSwitch() {
  return {.key = L"Bypass", .name = "Bypass", .defaultValue = 0.0f, .text = formatSwitchValue,
          .reading = onUnlessZero()};
}

// A multi-position switch: its reading and one text per position (at most 8
// characters each).
constexpr ParamSpec choice(const wchar_t* key, const char* name, float defaultValue, SwitchReading reading,
                           const char* const* positionNames) {
  return {.key = key, .name = name, .defaultValue = defaultValue, .reading = reading,
          .positionNames = positionNames};
}

// A knob whose text also reads one or two other parameters.
constexpr ParamSpec dependentParam(const wchar_t* key, const char* name, float defaultValue, Law law,
                                   DependentFormatter text, int dependsOn, int alsoDependsOn = -1) {
  return {.key = key, .name = name, .defaultValue = defaultValue, .law = law, .dependentText = text,
          .dependsOn = {dependsOn, alsoDependsOn}};
}

// The dependent text of a formatter that reads one switch:
// textOnSwitch<formatLfoRate> shows the free rate or the note value.
template <void (*Format)(float value, char* text, bool on)>
void textOnSwitch(float value, const float* dependencies, char* text) {
  Format(value, text, dependencies[0] > 0.0f);
}

}  // namespace hv
