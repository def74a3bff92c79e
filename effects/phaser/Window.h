// The Phaser's editor window: Sync beside the Rate knob, then Range,
// Stages, Feedback and Depth in one row; Bypass, the effect's name and the
// logo menu in the panel at the right edge.
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::phaser {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::phaser
