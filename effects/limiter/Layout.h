// The Limiter's editor window as data: size, skins in load order, views in
// creation order. The editor builds its frame from it and the skin generator
// draws the background from it.
#pragma once

#include "editor/Layout.h"

namespace hv::limiter {

// The dynamics meter block stands right of the knobs; its frame follows it.
inline constexpr int kMeterBlockShift = 216 - 392;

const EditorLayout& editorLayout();

}  // namespace hv::limiter
