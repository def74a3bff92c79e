// A picture of the whole editor as the runtime will put it together: the
// background with every view's image at a sample value. For looking at a
// design while working on it; the deliverables do not use it.
#pragma once

#include <map>
#include <string>

#include "editor/Layout.h"
#include "tools/skingen/Canvas.h"

namespace hv::skingen {

// `images` by resource name in capitals.
Surface composePreview(const EditorLayout& layout, const std::map<std::string, cairo_surface_t*>& images,
                       double scale);

}  // namespace hv::skingen
