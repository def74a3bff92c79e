// A knob's value pop-up: a text box that starts hidden and is shown by
// colours alone, so that hiding it leaves what lies beneath (the knob's
// caption) visible and it never stops being hit-tested or drawn.
#pragma once

#include "CParamDisplay.h"
#include "editor/TextStyle.h"

namespace hv {

class ParamDisplay : public CParamDisplay {
 public:
  ParamDisplay(const CRect& size, const TextStyle& style, float value);

  // Shown: the style's colours; hidden: fully transparent ones.
  void setVisible(bool shown) override;
  bool isShown() const { return shownState; }

 private:
  TextStyle textStyle;
  CColor hiddenColor = {0, 0, 0, 0};
  bool shownState = false;
};

}  // namespace hv
