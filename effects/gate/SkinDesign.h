// What the Gate's background shows around its views, and the design it
// shares with the Expander: the gate section with its knobs, the key frame
// (Listen, External, Trim, Low Cut), Release, then the dynamics meter block's
// frame and the brand panel.
#pragma once

#include <array>

#include "editor/SkinRows.h"
#include "effects/gate/Parameters.h"

namespace hv::gate {

// `title` heads the section of the top row; the captions of tags 7 and 8
// differ, the rest are the Gate's. `width`: the window's.
constexpr auto keyedGateDesign(const char* title, const char* label7, const char* label8, int width) {
  const std::array<SkinSection, 3> sections = {{
      {.title = title, .rect = {4, 4, 376, 120}, .accent = SkinAccent::Gate},
      {.title = nullptr, .rect = {4, 124, 272, 236}, .accent = SkinAccent::Neutral},
      {.title = nullptr, .rect = {276, 124, 376, 236}, .accent = SkinAccent::Neutral},
  }};
  const std::array<SkinLabel, 10> labels = {{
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
  }};
  const std::array<SkinText, 1> texts = {{
      {"KEY", {10, 127, 50, 145}, SkinTextRole::Caption, SkinAccent::Gate},
  }};
  return rows::dynamicsDesign(sections, labels, texts, rows::dynamicsMeterDesign<false>(0),
                              rows::brandPanel(kBypass, 488, width));
}

const SkinDesign& skinDesign();

}  // namespace hv::gate
