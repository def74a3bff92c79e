// The Expander's editor window: the Gate's with Ratio in the place of Attack
// and Attack in the place of Hold, 16 pixels wider, and its own section
// title, captions and name.
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::expander {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::expander
