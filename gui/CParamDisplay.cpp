/*
 * Shows a control's value as text over a background image or a filled, framed rectangle. Each
 * setter stores a colour, font, alignment, style or conversion callback and marks the view dirty
 * for a redraw. draw gets the text from getDisplayText and hands it to drawText, which paints the
 * background before the text.
 */
#include "CParamDisplay.h"

#include <cstring>

#include "CBitmap.h"
#include "CDrawContext.h"
#include "CFontDesc.h"
#include "base/TextFormat.h"

CParamDisplay::CParamDisplay(const CRect& viewSize, CBitmap* background, int32_t displayStyle)
    : CControl(viewSize, nullptr, 0, background), style(displayStyle) {
  // The standard font is set through setFont, so the display holds its own reference, which the
  // destructor drops.
  setFont(nullptr);
}

CParamDisplay::CParamDisplay(const CParamDisplay& other)
    : CControl(other),
      font(other.font),
      fontColor(other.fontColor),
      backColor(other.backColor),
      frameColor(other.frameColor),
      horiTxtAlign(other.horiTxtAlign),
      style(other.style),
      stringConvert(other.stringConvert),
      stringConvertWithData(other.stringConvertWithData),
      userData(other.userData) {
  // A copy shares the font pointer, so it takes its own reference to balance the forget in its own
  // destructor.
  font->remember();
}

CParamDisplay::~CParamDisplay() { font->forget(); }

void CParamDisplay::setFont(CFontDesc* newFont) {
  if (newFont == nullptr) newFont = kNormalFont;
  // Remember comes before forget: if the same font is set again, forgetting first could delete it
  // while it is still in use.
  newFont->remember();
  if (font != nullptr) font->forget();
  font = newFont;
  setDirty(true);
}

void CParamDisplay::setFontColor(const CColor& color) {
  fontColor = color;
  setDirty(true);
}

void CParamDisplay::setBackColor(const CColor& color) {
  backColor = color;
  setDirty(true);
}

void CParamDisplay::setFrameColor(const CColor& color) {
  frameColor = color;
  setDirty(true);
}

void CParamDisplay::setHoriAlign(CHoriTxtAlign align) {
  horiTxtAlign = align;
  setDirty(true);
}

void CParamDisplay::setStyle(int32_t newStyle) {
  style = newStyle;
  setDirty(true);
}

void CParamDisplay::setStringConvert(CParamDisplayValueToString convert) {
  stringConvert = convert;
  // Clearing the other callback leaves at most one set. getDisplayText tries the one with user
  // data first.
  stringConvertWithData = nullptr;
  userData = nullptr;
  setDirty(true);
}

void CParamDisplay::setStringConvert(CParamDisplayValueToStringWithUserData convert, void* data) {
  stringConvert = nullptr;
  stringConvertWithData = convert;
  userData = data;
  setDirty(true);
}

void CParamDisplay::getDisplayText(char* text) const {
  // Starting empty means a callback that writes nothing gives no text, and drawText then draws the
  // background alone.
  text[0] = 0;
  if (stringConvertWithData != nullptr)
    stringConvertWithData(value, text, userData);
  else if (stringConvert != nullptr)
    stringConvert(value, text);
  else
    hv::formatText(text, kTextCapacity, "%.2f", static_cast<double>(value));
  // Whatever a callback wrote, the string now ends inside the buffer.
  text[kTextCapacity - 1] = 0;
}

void CParamDisplay::draw(CDrawContext* context) {
  if ((style & kNoTextStyle) != 0) {
    drawText(context, nullptr);
    return;
  }
  char text[kTextCapacity];
  getDisplayText(text);
  drawText(context, text);
}

void CParamDisplay::drawText(CDrawContext* context, const char* text) {
  if ((style & kNoDrawStyle) != 0) return;
  if (pBackground != nullptr) {
    pBackground->draw(context, size);
  } else {
    if (backColor.alpha != 0) {
      context->setFillColor(backColor);
      context->fillRect(size);
    }
    if ((style & kNoFrame) == 0 && frameColor.alpha != 0) {
      context->setFrameColor(frameColor);
      context->setLineWidth(1);
      context->drawRect(size, kDrawStroked);
    }
  }
  // The background has already been drawn, even when there is no text or the font colour is fully
  // transparent.
  if (text == nullptr || text[0] == 0 || fontColor.alpha == 0) return;
  context->setFont(font);
  context->setFontColor(fontColor);
  CRect textRect = size;
  // Two pixels in from the left and right edges keep the text off the frame.
  textRect.inset(2, 0);
  context->drawString(text, textRect, horiTxtAlign);
}

bool CParamDisplay::isTypeOf(const char* className) const {
  return (className != nullptr && std::strcmp(className, "CParamDisplay") == 0) ||
         CControl::isTypeOf(className);
}
