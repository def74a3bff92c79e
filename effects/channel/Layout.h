// Channel's editor window as data: size, skins in load order, views in
// creation order. The editor builds its frame from it and the skin generator
// draws the background from it.
#pragma once

#include "editor/Layout.h"
#include "effects/channel/StripLayout.h"

namespace hv::channel {

using strip::kUserDataGateLowRange;

const EditorLayout& editorLayout();

}  // namespace hv::channel
