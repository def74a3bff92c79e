// The Ulvane's editor window: its layout table (size, skins in load order, views
// in creation order) and its skin design (what the background shows around
// the views). The editor builds its frame from the one, the skin generator
// draws the background from both.
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::ulvane {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::ulvane
