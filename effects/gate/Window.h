// The Gate's editor window: its layout table (size, skins in load order,
// views in creation order) and its skin design (what the background shows
// around the views).
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::gate {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::gate
