/*
 * Implements the control base. It stores and clamps values and reports nested edit gestures once
 * to the frame and listener. It tracks dirtiness against the last drawn value. It also provides
 * the helpers controls use to pick and draw a frame of a bitmap strip.
 */
#include "CControl.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "CBitmap.h"
#include "CFrame.h"

CControl::CControl(const CRect& viewSize, CControlListener* controlListener, int32_t controlTag,
                   CBitmap* background)
    : CView(viewSize), listener(controlListener), tag(controlTag) {
  setBackground(background);
}

// editDepth is not copied.
CControl::CControl(const CControl& other)
    : CView(other),
      listener(other.listener),
      tag(other.tag),
      value(other.value),
      drawnValue(other.drawnValue),
      defaultValue(other.defaultValue),
      vmin(other.vmin),
      vmax(other.vmax),
      wheelInc(other.wheelInc) {}

CControl::~CControl() = default;

void CControl::setValue(float newValue) { value = newValue; }

void CControl::bounceValue() {
  // NaN becomes vmin first, because std::clamp passes NaN through unchanged.
  if (std::isnan(value)) value = vmin;
  value = std::clamp(value, vmin, vmax);
}

void CControl::beginEdit() {
  // Only the outermost beginEdit notifies, the frame first and then the listener; nested calls
  // just count.
  if (editDepth++ > 0) return;
  if (frame != nullptr) frame->beginEdit(tag);
  if (listener != nullptr) listener->controlBeginEdit(this);
}

void CControl::endEdit() {
  // Only the call that brings the depth to 0 notifies, in the reverse order of beginEdit. An
  // endEdit at depth 0 does nothing.
  if (editDepth == 0 || --editDepth > 0) return;
  if (listener != nullptr) listener->controlEndEdit(this);
  if (frame != nullptr) frame->endEdit(tag);
}

void CControl::removed(CFrame* parent) {
  // A control taken away mid-gesture still closes its edit.
  if (editDepth > 0) {
    // Forcing the depth to 1 lets the single endEdit below report the end however deep the gesture
    // was.
    editDepth = 1;
    endEdit();
  }
  CView::removed(parent);
}

// The comparison is by bits, so -0 and +0 count as different and identical NaNs count as equal.
bool CControl::isDirty() const { return CView::isDirty() || !hv::gui::sameValue(value, drawnValue); }

void CControl::setDirty(bool state) {
  CView::setDirty(state);
  // Clearing dirtiness records the current value as the drawn one.
  if (!state) drawnValue = value;
}

void CControl::applyUserValue(float newValue) {
  float old = value;
  value = newValue;
  bounceValue();
  // A value that clamps back to the old one sends no edit and no report.
  if (hv::gui::sameValue(old, value)) return;
  beginEdit();
  reportValue();
  endEdit();
}

CMouseEventResult CControl::toggleOnClick(const CButtonState& buttons) {
  if ((buttons & kLButton) == 0) return kMouseEventNotHandled;
  beginEdit();
  // Any value above 0 flips to vmin; anything else, NaN included, flips to vmax.
  value = hv::gui::showsOn(value) ? vmin : vmax;
  reportValue();
  endEdit();
  return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CControl::reportValue() {
  if (listener != nullptr) listener->valueChanged(this);
}

bool CControl::isTypeOf(const char* className) const {
  return (className != nullptr && std::strcmp(className, "CControl") == 0) ||
         CView::isTypeOf(className);
}

namespace hv::gui {

bool sameValue(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool showsOn(float value) { return value > 0.0f; }

int32_t frameForValue(float value, int32_t frames) {
  if (frames <= 1 || !(value > 0.0f)) return 0;  // NaN fails the test too
  if (value >= 1.0f) return frames - 1;
  // For example, value 0.5 with 5 frames gives 0.5 * 4 + 0.5 = 2.5, which truncates to index 2.
  auto index = static_cast<int32_t>(value * static_cast<float>(frames - 1) + 0.5f);
  return std::clamp(index, 0, frames - 1);
}

void drawStripFrame(CDrawContext* context, CBitmap* strip, const CRect& rect, int32_t index,
                    CCoord frameHeight, const CPoint& offset) {
  if (strip == nullptr || !strip->isLoaded() || frameHeight <= 0) return;
  // Frames are counted from offset.v down. A 300 px strip at offset 0 with 64 px frames holds 4
  // whole frames, so the index clamps to 0..3.
  int32_t wholeFrames = (strip->getHeight() - offset.v) / frameHeight;
  index = std::clamp(index, 0, std::max(wholeFrames - 1, 0));
  // The destination is at most one frame tall, so the neighbouring frame never shows.
  CRect dest(rect.left, rect.top, rect.right, std::min(rect.bottom, rect.top + frameHeight));
  strip->draw(context, dest, CPoint(offset.h, offset.v + index * frameHeight));
}

}  // namespace hv::gui
