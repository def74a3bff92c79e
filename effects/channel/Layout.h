// Channel's editor window as data: size, skins in load order, views in
// creation order. The editor builds its frame from it and the skin generator
// draws the background from it.
#pragma once

#include "editor/Layout.h"

namespace hv::channel {

// User data id of the GTThresh pop-up formatter: the editor's gateLowRange flag.
inline constexpr int kUserDataGateLowRange = 1;

const EditorLayout& editorLayout();

}  // namespace hv::channel
