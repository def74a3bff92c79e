// The Ostrel's editor window: Bypass with the logo menu below it at the
// left, the frequency and level knobs, and the three-way function switch.
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::ostrel {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::ostrel
