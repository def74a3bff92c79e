// What Tarvel's background shows around its views: sections, captions,
// switch legends, band names and the effect name.
#pragma once

#include "editor/SkinDesign.h"

namespace hv::tarvel {

const SkinDesign& skinDesign();

}  // namespace hv::tarvel
