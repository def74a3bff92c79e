// The Expander's editor window as data: the Gate's window with Ratio in the
// place of Attack and Attack in the place of Hold, 16 pixels wider.
#pragma once

#include "editor/Layout.h"

namespace hv::expander {

const EditorLayout& editorLayout();

}  // namespace hv::expander
