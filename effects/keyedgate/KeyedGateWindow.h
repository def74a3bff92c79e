// The window form and design of a keyed gate, which the Gate and the
// Expander share: Input with the LoThresh switch, Thresh and the effect's
// two own knobs (7 and 8) on top; Trim, Low Cut and Release below; Listen and
// External under Input; the dynamics meter block; Bypass and the logo menu
// at the right edge. The background shows the gate section with its knobs,
// the key frame (Listen, External, Trim, Low Cut), Release, the meter
// block's frame and the brand panel.
#pragma once

#include <array>

#include "editor/LayoutRows.h"
#include "editor/SkinDesign.h"
#include "editor/SkinRows.h"
#include "effects/keyedgate/KeyedGateParameters.h"

namespace hv::keyedgate {

// Where one keyed gate's window differs from another's.
struct KeyedGateWindow {
  int width = 0;
  LayoutRect bypass;
  LayoutRect logo;
};

constexpr auto keyedGateWindow(const KeyedGateWindow& window) {
  using namespace rows;
  const std::array<ViewSpec, 10> controls = {
      onOff(kBypass, "Switch", window.bypass),
      onOff(kListen, "Switch", {24, 152, 48, 176}),
      onOff(kExternal, "Switch", {24, 176, 48, 200}),
      knob(kInput, "KnobGain", {24, 32, 88, 96}),
      knob(kThresh, "Knob", {112, 32, 176, 96}),
      knob(kFirstOwnControl, "Knob", {200, 32, 264, 96}),
      knob(kSecondOwnControl, "Knob", {288, 32, 352, 96}),
      knob(kTrim, "KnobGain", {112, 136, 176, 200}),  // 0 dB in the middle
      knob(kLowCut, "Knob", {200, 136, 264, 200}),
      knob(kRelease, "Knob", {288, 136, 352, 200}),
  };
  const std::array<ViewSpec, 2> last = {
      onOff(kLoThresh, "Switch", {88, 64, 112, 88}),
      logoMenu(window.logo),
  };
  return dynamicsWindow<false>(window.width, controls, 0, last);
}

// `title` heads the section of the top row; the captions of the effect's
// own knobs, 7 and 8, are its own, the rest are shared. `width`: the
// window's.
constexpr auto keyedGateDesign(const char* title, const char* label7, const char* label8, int width) {
  const std::array<SkinSection, 3> sections = {{
      {.title = title, .rect = {4, 4, 376, 120}, .accent = SkinAccent::Gate},
      {.title = nullptr, .rect = {4, 124, 272, 236}, .accent = SkinAccent::Neutral},
      {.title = nullptr, .rect = {276, 124, 376, 236}, .accent = SkinAccent::Neutral},
  }};
  const std::array<SkinLabel, 10> labels = {{
      {kInput, "INPUT"},
      {kThresh, "THRESHOLD"},
      {kFirstOwnControl, label7},
      {kSecondOwnControl, label8},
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

}  // namespace hv::keyedgate
