// A text display of its value. Without a background image it fills its
// rectangle with the back colour, draws a 1-pixel frame in the frame colour
// and the text in the font colour (each with its alpha: all three at alpha 0
// leave only what lies under it). With a background image it draws the image
// and the text only.
//
// The text comes from the string-convert callback, with or without user data;
// without one it is the value with two decimals.
#pragma once

#include <cstdint>

#include "CColor.h"
#include "CControl.h"

class CFontDesc;

enum CParamDisplayStyle : int32_t {
  kNoFrame = 1 << 11,
  kNoTextStyle = 1 << 12,
  kNoDrawStyle = 1 << 13,
};

using CParamDisplayValueToString = void (*)(float value, char* text);
using CParamDisplayValueToStringWithUserData = void (*)(float value, char* text, void* userData);

class CParamDisplay : public CControl {
 public:
  // The text buffer a string-convert callback may fill, terminator included.
  static constexpr int32_t kTextCapacity = 256;

  CParamDisplay(const CRect& size, CBitmap* background = nullptr, int32_t style = 0);
  ~CParamDisplay() override;

  void draw(CDrawContext* context) override;
  bool isTypeOf(const char* className) const override;
  CView* newCopy() const override { return new CParamDisplay(*this); }

  // The display keeps a reference; null selects the standard font.
  void setFont(CFontDesc* newFont);
  CFontDesc* getFont() const { return font; }
  void setFontColor(const CColor& color);
  CColor getFontColor() const { return fontColor; }
  void setBackColor(const CColor& color);
  CColor getBackColor() const { return backColor; }
  void setFrameColor(const CColor& color);
  CColor getFrameColor() const { return frameColor; }
  void setHoriAlign(CHoriTxtAlign align);
  CHoriTxtAlign getHoriAlign() const { return horiTxtAlign; }
  void setStyle(int32_t newStyle);
  int32_t getStyle() const { return style; }

  // Either callback replaces the other; null returns to the plain number.
  void setStringConvert(CParamDisplayValueToString convert);
  void setStringConvert(CParamDisplayValueToStringWithUserData convert, void* userData);
  // The text that draw shows for the current value.
  void getDisplayText(char* text) const;

 protected:
  CParamDisplay(const CParamDisplay& other);
  // Background (image, or back colour and frame), then the text unless null.
  virtual void drawText(CDrawContext* context, const char* text);

  CFontDesc* font = nullptr;
  CColor fontColor = kWhiteCColor;
  CColor backColor = kBlackCColor;
  CColor frameColor = kBlackCColor;
  CHoriTxtAlign horiTxtAlign = kCenterText;
  int32_t style;
  CParamDisplayValueToString stringConvert = nullptr;
  CParamDisplayValueToStringWithUserData stringConvertWithData = nullptr;
  void* userData = nullptr;
};
