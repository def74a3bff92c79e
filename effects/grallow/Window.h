// The Grallow's editor window: the three-control window (Crush and Decimate).
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::grallow {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::grallow
