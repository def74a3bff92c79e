// The Utility's editor window: the polarity switches and the input-mode
// switch at the left, the input and output meters with their scales and the
// logo menu under them, the Trim, Pan and Level knobs, and at the right the
// pan-law switch, the Mid/Side and HardClip switches and Bypass.
#pragma once

#include "editor/EditorBase.h"
#include "editor/SkinDesign.h"

namespace hv::utility {

const EditorLayout& editorLayout();
const SkinDesign& skinDesign();

using Editor = EditorFor<editorLayout>;

}  // namespace hv::utility
