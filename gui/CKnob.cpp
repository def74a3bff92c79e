/*
 * Turns pointer drags, wheel notches and arrow keys into knob values, and draws an animated knob
 * by choosing one frame of a strip for the value. A left press begins an edit that the release
 * ends; between them each move computes a value in linear mode (pointer travel), circular mode
 * (pointer angle) or relative circular mode (change of angle), bounds it and reports only when it
 * changed. Ctrl-click, the wheel and the keys are single gestures through applyUserValue. Shift
 * multiplies the linear drag range by zoomFactor and scales wheel and key steps by a tenth.
 */
#include "CKnob.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "CBitmap.h"
#include "CFrame.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Clockwise from straight down: the sweep starts at 45 degrees (lower left)
// and ends at 315 degrees (lower right).
constexpr float kStartAngle = 0.25f * kPi;
// The 270-degree sweep leaves a 90-degree dead zone around straight down.
constexpr float kSweep = 1.5f * kPi;

bool isFineModifier(CButtonState buttons) { return (buttons & kShift) != 0; }

}  // namespace

CKnob::CKnob(const CRect& viewSize, CControlListener* knobListener, int32_t knobTag,
             CBitmap* background)
    : CControl(viewSize, knobListener, knobTag, background) {}

CKnob::CKnob(const CKnob& other) : CControl(other), zoomFactor(other.zoomFactor) {}

CMouseEventResult CKnob::onMouseDown(CPoint& where, const CButtonState& buttons) {
  // Presses of other buttons are taken too, so that the release arrives here.
  if ((buttons & kLButton) == 0) return kMouseEventHandled;
  // Ctrl resets to the default value as one whole gesture, so no moves or release are asked for.
  if ((buttons & kControl) != 0) {
    applyUserValue(defaultValue);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
  }
  int32_t mode = frame != nullptr ? frame->getKnobMode() : kLinearMode;
  // Alt turns linear mode into circular and any other mode, relative circular included, into
  // linear.
  if ((buttons & kAlt) != 0) mode = mode == kLinearMode ? kCircularMode : kLinearMode;
  beginEdit();
  dragging = true;
  dragMode = mode;
  dragStart = where;
  // An out-of-range value is kept until the drag moves; it starts from the nearer end.
  dragStartValue = std::isnan(value) ? vmin : std::clamp(value, vmin, vmax);
  dragRange = kLinearRange * (isFineModifier(buttons) ? zoomFactor : 1.0f);
  // Recorded for relative circular mode, whose first move then measures from the press; circular
  // mode jumps to the pointer angle at once.
  lastAngleValue = valueFromAngle(where);
  if (dragMode == kCircularMode) dragCircular(where, true);
  return kMouseEventHandled;
}

CMouseEventResult CKnob::onMouseMoved(CPoint& where, const CButtonState& buttons) {
  if (!dragging) return kMouseEventNotHandled;
  if (dragMode == kLinearMode)
    dragLinear(where, buttons);
  else if (dragMode == kCircularMode)
    dragCircular(where, false);
  else {
    // Relative circular: the value follows changes of the angle.
    float angleValue = valueFromAngle(where);
    float delta = angleValue - lastAngleValue;
    lastAngleValue = angleValue;
    // Changes of half the sweep or more are dropped: crossing the dead zone makes the clamped
    // angle value leap between 0 and 1.
    if (std::fabs(delta) < 0.5f) {
      float old = value;
      value += delta;
      bounceValue();
      if (!hv::gui::sameValue(old, value)) reportValue();
    }
  }
  return kMouseEventHandled;
}

// A release of any button ends the edit begun at the press, exactly once; a release without a drag
// is still taken.
CMouseEventResult CKnob::onMouseUp(CPoint&, const CButtonState&) {
  if (dragging) {
    dragging = false;
    endEdit();
  }
  return kMouseEventHandled;
}

// Travel is pixels up plus pixels right from the anchor, and dragRange pixels span the whole
// range. Example: range 0..1, start value 0.5, pointer 20 up and 10 left gives travel 10 and value
// 0.5 + 10 / dragRange. Pressing or releasing Shift mid-drag changes the range.
void CKnob::dragLinear(const CPoint& where, const CButtonState& buttons) {
  float range = kLinearRange * (isFineModifier(buttons) ? zoomFactor : 1.0f);
  if (range != dragRange) {
    // Re-anchor at the current value so that the knob does not jump.
    dragStart = where;
    dragStartValue = std::isnan(value) ? vmin : std::clamp(value, vmin, vmax);
    dragRange = range;
  }
  auto travel = static_cast<float>((dragStart.v - where.v) + (where.h - dragStart.h));
  float old = value;
  value = dragStartValue + travel * (vmax - vmin) / dragRange;
  bounceValue();
  if (!hv::gui::sameValue(old, value)) reportValue();
}

// jump is true only at the press, so the knob may leap straight to the pointer's angle. A point
// whose squared distance from the integer centre is under 4 has no usable angle and is ignored.
void CKnob::dragCircular(const CPoint& where, bool jump) {
  CCoord dx = where.h - (size.left + size.right) / 2;
  CCoord dy = where.v - (size.top + size.bottom) / 2;
  if (dx * dx + dy * dy < 4) return;  // no angle at the centre
  float candidate = valueFromAngle(where);
  float normalised = (value - vmin) / (vmax - vmin);
  // A pointer that crossed the dead zone would flip the value end to end.
  if (!jump && std::fabs(candidate - normalised) > 0.5f) return;
  float old = value;
  value = vmin + candidate * (vmax - vmin);
  bounceValue();
  if (!hv::gui::sameValue(old, value)) reportValue();
}

// Pointer straight left gives (90 - 45) / 270 = 1/6, straight up 0.5, straight right 5/6. Angles
// in the dead zone clamp to 0 on the lower left side and 1 on the lower right.
float CKnob::valueFromAngle(const CPoint& where) const {
  auto dx = static_cast<float>(where.h) - 0.5f * static_cast<float>(size.left + size.right);
  auto dy = static_cast<float>(where.v) - 0.5f * static_cast<float>(size.top + size.bottom);
  float angle = std::atan2(-dx, dy);  // 0 straight down, growing clockwise
  if (angle < 0.0f) angle += 2.0f * kPi;
  float normalised = (angle - kStartAngle) / kSweep;
  return std::clamp(normalised, 0.0f, 1.0f);
}

// The step is notches times wheelInc: with wheelInc 0.025, Shift and distance -1 the value drops
// by 0.0025. The wheel is always taken.
bool CKnob::onWheel(const CPoint&, const float& distance, const CButtonState& buttons) {
  float step = distance * wheelInc * (isFineModifier(buttons) ? 0.1f : 1.0f);
  applyUserValue(value + step);
  return true;
}

int32_t CKnob::onKeyDown(VstKeyCode& keyCode) {
  float direction = 0.0f;
  switch (keyCode.virt) {
    case VKEY_UP:
    case VKEY_RIGHT:
      direction = 1.0f;
      break;
    case VKEY_DOWN:
    case VKEY_LEFT:
      direction = -1.0f;
      break;
    default:
      // Any other key returns -1 so that the frame offers it to the focused view.
      return -1;
  }
  float step = direction * wheelInc * ((keyCode.modifier & MODIFIER_SHIFT) != 0 ? 0.1f : 1.0f);
  applyUserValue(value + step);
  return 1;
}

bool CKnob::isTypeOf(const char* className) const {
  return (className != nullptr && std::strcmp(className, "CKnob") == 0) ||
         CControl::isTypeOf(className);
}

// The frame count and height are given, so the strip need not match the view's height.
CAnimKnob::CAnimKnob(const CRect& viewSize, CControlListener* knobListener, int32_t knobTag,
                     int32_t frames, CCoord frameHeight, CBitmap* background,
                     const CPoint& stripOffset)
    : CKnob(viewSize, knobListener, knobTag, background), offset(stripOffset) {
  subPixmaps = frames;
  heightOfOneImage = frameHeight;
}

CAnimKnob::CAnimKnob(const CRect& viewSize, CControlListener* knobListener, int32_t knobTag,
                     CBitmap* background, const CPoint& stripOffset)
    : CKnob(viewSize, knobListener, knobTag, background), offset(stripOffset) {
  autoComputeHeightOfOneImage();
}

// One frame per view height, counting the whole frames the background holds: a 40-pixel view over
// a 1230-pixel strip gives 30. Without a background or with zero height there are 0 frames.
void CAnimKnob::autoComputeHeightOfOneImage() {
  heightOfOneImage = size.height();
  subPixmaps = pBackground != nullptr && heightOfOneImage > 0
                   ? pBackground->getHeight() / heightOfOneImage
                   : 0;
}

void CAnimKnob::draw(CDrawContext* context) {
  // An empty or inverted range shows the frame for 0; values outside min..max give the nearest end
  // frame.
  float normalised = vmax > vmin ? (value - vmin) / (vmax - vmin) : 0.0f;
  hv::gui::drawStripFrame(context, pBackground, size,
                          hv::gui::frameForValue(normalised, subPixmaps), heightOfOneImage,
                          offset);
}

bool CAnimKnob::isTypeOf(const char* className) const {
  return (className != nullptr && std::strcmp(className, "CAnimKnob") == 0) ||
         CKnob::isTypeOf(className);
}
