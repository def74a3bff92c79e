// The Chorus's editor window: Sync beside the Rate knob, then Delay, Range
// and Depth in one row; Bypass, the effect's name and the logo menu in the
// panel at the right edge.
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::chorus {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::chorus
