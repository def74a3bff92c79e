// What the Gate's background shows around its views, and the design it
// shares with the Expander: the gate section with its knobs, the key frame
// (Listen, External, Trim, Low Cut), Release, the meter frame with its
// captions, and the effect name over the logo.
#pragma once

#include <array>

#include "editor/SkinDesign.h"
#include "effects/gate/Parameters.h"

namespace hv::gate {

// `title` heads the section of the top row
constexpr std::array<SkinSection, 4> keyedGateSections(const char* title) {
  return {{
      {.title = title, .rect = {4, 4, 376, 120}, .accent = SkinAccent::Gate},
      {.title = nullptr, .rect = {4, 124, 272, 236}, .accent = SkinAccent::Neutral},
      {.title = nullptr, .rect = {276, 124, 376, 236}, .accent = SkinAccent::Neutral},
      {.title = nullptr, .rect = {380, 4, 484, 236}, .accent = SkinAccent::Neutral},
  }};
}

// Captions of tags 7 and 8 differ; the rest are the Gate's.
constexpr std::array<SkinLabel, 11> keyedGateLabels(const char* label7, const char* label8) {
  return {{
      {kInput, "INPUT"},
      {kThresh, "THRESHOLD"},
      {7, label7},
      {8, label8},
      {kTrim, "KEY TRIM"},
      {kLowCut, "LOW CUT"},
      {kRelease, "RELEASE"},
      {kLoThresh, "-80 dB", LabelPlace::Below},
      {kListen, "LISTEN", LabelPlace::Right},
      {kExternal, "EXTERNAL", LabelPlace::Right},
      {kBypass, "BYPASS", LabelPlace::Left},
  }};
}

inline constexpr SkinText kKeyedGateTexts[] = {
    {"KEY", {10, 127, 50, 145}, SkinTextRole::Caption, SkinAccent::Gate},
    {"IN", {406, 7, 434, 17}, SkinTextRole::Legend},
    {"OUT", {430, 7, 458, 17}, SkinTextRole::Legend},
};

const SkinDesign& skinDesign();

}  // namespace hv::gate
