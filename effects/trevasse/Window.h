// The Trevasse's editor window: the three-control window (Rate and Mix).
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::trevasse {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::trevasse
