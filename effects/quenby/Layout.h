// Quenby's editor window as data: size, skins in load order, views in
// creation order. The editor builds its frame from it and the skin generator
// draws the background from it.
#pragma once

#include "editor/Layout.h"

namespace hv::quenby {

const EditorLayout& editorLayout();

}  // namespace hv::quenby
