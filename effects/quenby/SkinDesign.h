// What Quenby's background shows around its views: sections, captions,
// meter legends and the effect name.
#pragma once

#include "editor/SkinDesign.h"

namespace hv::quenby {

const SkinDesign& skinDesign();

}  // namespace hv::quenby
