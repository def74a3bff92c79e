// The Gate's editor window as data, and the window form it shares with the
// Expander: Input with the LoThresh switch, Thresh and two time or ratio
// knobs on top; Trim, Low Cut and Release below; Listen and External under
// Input; the dynamics meter block; Bypass and the logo menu at the right edge.
#pragma once

#include "editor/Formatters.h"
#include "editor/LayoutRows.h"
#include "effects/gate/Parameters.h"

namespace hv::gate {

// User data id of the Thresh pop-up formatter: the editor's gateLowRange flag.
inline constexpr int kUserDataGateLowRange = 1;

// Where a keyed gate's window differs from the Gate's.
struct KeyedGateWindow {
  int width = 0;
  LayoutRect bypass;
  ValueFormatter knob7;  // pop-up of tag 7, right of Thresh
  ValueFormatter knob8;  // pop-up of tag 8, right of that
  LayoutRect logo;
};

constexpr auto keyedGateWindow(const KeyedGateWindow& window) {
  using namespace rows;
  const std::array<ViewSpec, 10> controls = {
      onOff(kBypass, "Switch", window.bypass),
      onOff(kListen, "Switch", {24, 152, 48, 176}),
      onOff(kExternal, "Switch", {24, 176, 48, 200}),
      knob(kInput, "KnobGain", {24, 32, 88, 96}, formatGain),
      knob(kThresh, "Knob", {112, 32, 176, 96}, formatGateThreshold, kUserDataGateLowRange),
      knob(7, "Knob", {200, 32, 264, 96}, window.knob7),
      knob(8, "Knob", {288, 32, 352, 96}, window.knob8),
      knob(kTrim, "KnobGain", {112, 136, 176, 200}, formatGain),  // 0 dB in the middle
      knob(kLowCut, "Knob", {200, 136, 264, 200}, formatLowCutHz),
      knob(kRelease, "Knob", {288, 136, 352, 200}, formatReleaseMs),
  };
  const std::array<ViewSpec, 2> last = {
      onOff(kLoThresh, "Switch", {88, 64, 112, 88}),
      logoMenu(window.logo),
  };
  return dynamicsWindow<false>(window.width, controls, 0, last);
}

const EditorLayout& editorLayout();

}  // namespace hv::gate
