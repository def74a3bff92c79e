/*
 * Implements three film-strip switches on top of CControl. The on/off button and the two-frame
 * movie button leave clicks to toggleOnClick and draw frame 0 or 1. The vertical switch maps the
 * pointer's height to one of n evenly spaced values. It opens an edit on press, reports each
 * change of position while dragging and closes the edit on release, and its pressed flag ties
 * those three calls together.
 */
#include "CSwitches.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CBitmap.h"

namespace {

// An exact, null-tolerant name test; each isTypeOf here tries it before asking CControl.
bool namedAs(const char* className, const char* name) {
  return className != nullptr && std::strcmp(className, name) == 0;
}

}  // namespace

COnOffButton::COnOffButton(const CRect& viewSize, CControlListener* buttonListener,
                           int32_t buttonTag, CBitmap* background, int32_t buttonStyle)
    : CControl(viewSize, buttonListener, buttonTag, background), style(buttonStyle) {}

void COnOffButton::draw(CDrawContext* context) {
  // Without an image nothing is drawn. Each state takes half the image height, so a 60-pixel image
  // gives 30-pixel frames.
  if (pBackground == nullptr) return;
  CCoord half = pBackground->getHeight() / 2;
  hv::gui::drawStripFrame(context, pBackground, size, hv::gui::showsOn(value) ? 1 : 0, half, CPoint());
}

CMouseEventResult COnOffButton::onMouseDown(CPoint&, const CButtonState& buttons) {
  return toggleOnClick(buttons);
}

bool COnOffButton::isTypeOf(const char* className) const {
  return namedAs(className, "COnOffButton") || CControl::isTypeOf(className);
}

CVerticalSwitch::CVerticalSwitch(const CRect& viewSize, CControlListener* switchListener,
                                 int32_t switchTag, int32_t frames, CCoord frameHeight,
                                 int32_t positionCount, CBitmap* background,
                                 const CPoint& stripOffset)
    : CControl(viewSize, switchListener, switchTag, background),
      positions(positionCount),
      offset(stripOffset) {
  subPixmaps = frames;
  heightOfOneImage = frameHeight;
}

CVerticalSwitch::CVerticalSwitch(const CRect& viewSize, CControlListener* switchListener,
                                 int32_t switchTag, CBitmap* background, const CPoint& stripOffset)
    : CControl(viewSize, switchListener, switchTag, background), positions(0), offset(stripOffset) {
  // The frame count is the image height over the view height: a 200-pixel image on a 40-pixel
  // switch gives 5 frames and 5 positions. With no image, or a zero height, both are 0.
  autoComputeHeightOfOneImage();
  positions = subPixmaps;
}

CVerticalSwitch::CVerticalSwitch(const CVerticalSwitch& other)
    : CControl(other), IMultiBitmapControl(other), positions(other.positions), offset(other.offset) {}

void CVerticalSwitch::autoComputeHeightOfOneImage() {
  heightOfOneImage = size.height();
  subPixmaps = pBackground != nullptr && heightOfOneImage > 0
                   ? pBackground->getHeight() / heightOfOneImage
                   : 0;
}

void CVerticalSwitch::draw(CDrawContext* context) {
  // An empty or inverted range is treated as 0.
  float normalised = vmax > vmin ? (value - vmin) / (vmax - vmin) : 0.0f;
  hv::gui::drawStripFrame(context, pBackground, size,
                          hv::gui::frameForValue(normalised, subPixmaps), heightOfOneImage,
                          offset);
}

float CVerticalSwitch::valueAt(const CPoint& where) const {
  // One position or none, or a zero-height view, gives vmin for every point and avoids dividing by
  // zero below.
  if (positions <= 1 || size.height() <= 0) return vmin;
  // On a 100-pixel switch with 4 positions, a point 60 pixels below the top gives 60 * 4 / 100 =
  // 2.4, truncated to 2, so the value is vmin + (vmax - vmin) * 2 / 3. The clamp covers points
  // dragged above or below the view.
  int32_t k = (where.v - size.top) * positions / size.height();
  k = std::clamp(k, 0, positions - 1);
  return vmin + (vmax - vmin) * static_cast<float>(k) / static_cast<float>(positions - 1);
}

CMouseEventResult CVerticalSwitch::onMouseDown(CPoint& where, const CButtonState& buttons) {
  if ((buttons & kLButton) == 0) return kMouseEventNotHandled;
  // Marks the open edit, so that moves and the release act only after a left press here.
  pressed = true;
  beginEdit();
  value = valueAt(where);
  reportValue();
  return kMouseEventHandled;
}

CMouseEventResult CVerticalSwitch::onMouseMoved(CPoint& where, const CButtonState&) {
  if (!pressed) return kMouseEventNotHandled;
  float position = valueAt(where);
  // Reports only when the position changes, so moving within one band sends nothing.
  if (!hv::gui::sameValue(position, value)) {
    value = position;
    reportValue();
  }
  return kMouseEventHandled;
}

CMouseEventResult CVerticalSwitch::onMouseUp(CPoint&, const CButtonState&) {
  // endEdit runs only if a press opened the edit; the up event is taken either way.
  if (pressed) {
    pressed = false;
    endEdit();
  }
  return kMouseEventHandled;
}

bool CVerticalSwitch::isTypeOf(const char* className) const {
  return namedAs(className, "CVerticalSwitch") || CControl::isTypeOf(className);
}

CMovieButton::CMovieButton(const CRect& viewSize, CControlListener* buttonListener,
                           int32_t buttonTag, CCoord frameHeight, CBitmap* background,
                           const CPoint& stripOffset)
    : CControl(viewSize, buttonListener, buttonTag, background), offset(stripOffset) {
  // Always two frames, with the frame height as given.
  subPixmaps = 2;
  heightOfOneImage = frameHeight;
}

CMovieButton::CMovieButton(const CRect& viewSize, CControlListener* buttonListener,
                           int32_t buttonTag, CBitmap* background, const CPoint& stripOffset)
    : CControl(viewSize, buttonListener, buttonTag, background), offset(stripOffset) {
  autoComputeHeightOfOneImage();
}

void CMovieButton::autoComputeHeightOfOneImage() {
  // Frames as high as the button, and the count stays two whatever the image height.
  heightOfOneImage = size.height();
  subPixmaps = 2;
}

void CMovieButton::draw(CDrawContext* context) {
  hv::gui::drawStripFrame(context, pBackground, size, hv::gui::showsOn(value) ? 1 : 0, heightOfOneImage,
                          offset);
}

CMouseEventResult CMovieButton::onMouseDown(CPoint&, const CButtonState& buttons) {
  return toggleOnClick(buttons);
}

bool CMovieButton::isTypeOf(const char* className) const {
  return namedAs(className, "CMovieButton") || CControl::isTypeOf(className);
}
