// Checks of an effect's layout table against its embedded skins and its skin
// design, shared by every effect's layout tests (call them from a test whose
// executable embeds that effect's skins).
#pragma once

#include "editor/Layout.h"
#include "editor/SkinDesign.h"

namespace hv::test {

bool isControl(const ViewSpec& view);

// Parameters 0 .. controlled - 1 have exactly one control each, no other does.
void expectOneControlPerParameter(const EditorLayout& layout, int controlled);
// "Background" first, every skin loaded once, every view's skins among them.
void expectSkinsLoadedOnceCoveringEveryView(const EditorLayout& layout);
// Inside the window, and each view's image frames as large as the view.
void expectViewImagesFitTheirViews(const EditorLayout& layout);
// Every control has a caption, position names or a titled section of its own.
void expectEveryControlNamed(const EditorLayout& layout, const SkinDesign& design);
// Text is drawn in the strip that a knob's pop-up covers: 80 x 24 under it.
void expectCaptionsUnderTheKnobs(const EditorLayout& layout);

}  // namespace hv::test
