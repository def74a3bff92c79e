/*
 * A value pop-up that is hidden by colour rather than removed. While hidden, its text, background
 * and frame are all drawn in hiddenColor; setVisible swaps in the text style's colours.
 */
#include "editor/ParamDisplay.h"

#include "CFontDesc.h"

namespace hv {

ParamDisplay::ParamDisplay(const CRect& size, const TextStyle& style, float value)
    : CParamDisplay(size, nullptr, 1), textStyle(style) {
  // A null font name falls back to kNormalFont. Otherwise forget drops the constructor's reference
  // once setFont holds the font.
  if (textStyle.fontName != nullptr) {
    auto* font = new CFontDesc(textStyle.fontName, textStyle.fontSize, textStyle.fontStyle);
    setFont(font);
    font->forget();
  } else {
    setFont(kNormalFont);
  }
  setValue(value);
  setFontColor(hiddenColor);
  setBackColor(hiddenColor);
  setFrameColor(hiddenColor);
}

void ParamDisplay::setVisible(bool shown) {
  // The shown state is recorded even when the colours already match.
  shownState = shown;
  const CColor& font = shown ? textStyle.fontColor : hiddenColor;
  const CColor& back = shown ? textStyle.backColor : hiddenColor;
  const CColor& border = shown ? textStyle.frameColor : hiddenColor;
  // The editor asks at every idle; only a change needs a redraw.
  if (fontColor == font && backColor == back && frameColor == border) return;
  setFontColor(font);
  setBackColor(back);
  setFrameColor(border);
}

}  // namespace hv
