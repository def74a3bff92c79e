// The Tremolo's editor window: the Shape switch, the Rate and Depth knobs;
// Bypass, Sync, the logo menu and the effect's name in the panel at the
// right edge.
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::tremolo {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::tremolo
