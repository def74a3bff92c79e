// Mouse buttons, modifiers and the answers of the mouse handlers.
#pragma once

#include <cstdint>

// One bit each; a mouse event carries the button it is about plus the
// modifiers held. The values equal HvInputButtons of vst/HvExtensions.h.
using CButtonState = int32_t;
inline constexpr CButtonState kLButton = 1 << 0;
inline constexpr CButtonState kMButton = 1 << 1;
inline constexpr CButtonState kRButton = 1 << 2;
inline constexpr CButtonState kShift = 1 << 3;
inline constexpr CButtonState kControl = 1 << 4;
inline constexpr CButtonState kAlt = 1 << 5;
inline constexpr CButtonState kDoubleClick = 1 << 6;

enum CMouseEventResult : int32_t {
  kMouseEventNotImplemented = 0,
  kMouseEventHandled,      // the view takes the following moves and the release
  kMouseEventNotHandled,   // the frame offers the press to the view below
  kMouseDownEventHandledButDontNeedMovedOrUpEvents,
};

enum CHoriTxtAlign : int32_t {
  kLeftText = 0,
  kCenterText,
  kRightText,
};

// Knob modes, library-wide (AEffGUIEditor::setKnobMode).
inline constexpr int32_t kCircularMode = 0;
inline constexpr int32_t kRelativCircularMode = 1;
inline constexpr int32_t kLinearMode = 2;
