// The Overdrive's editor window: the three-control window (Drive and Level).
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::overdrive {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::overdrive
