// An effect's layout table against its embedded skins and its skin design:
// every control exists once, every view's image has the view's size, and
// every control carries a caption where the background shows it.
#pragma once

#include "editor/Layout.h"
#include "editor/SkinDesign.h"

namespace hv::test {

// One control per parameter but the last (LoMeter, toggled by the scale images).
void expectOneControlPerParameterButLoMeter(const EditorLayout& layout, int numParams);
void expectSkinsLoadedOnceAndCoveringEveryView(const EditorLayout& layout);
// Knob `dataTag` formats with the editor flag `userData`; every other knob without.
void expectOnePopUpFormatterPerKnob(const EditorLayout& layout, int dataTag, int userData);
void expectEveryViewImageFrameOfTheViewSize(const EditorLayout& layout);
void expectEveryControlNamed(const EditorLayout& layout, const SkinDesign& design);
// Text is drawn in the strip that the knob's pop-up covers: 80 x 24 under it.
void expectCaptionsUnderTheKnobs(const EditorLayout& layout);

}  // namespace hv::test
