// What the Limiter's background shows around its views: the section frames,
// the control captions, the meter captions and the effect name.
#pragma once

#include "editor/SkinDesign.h"

namespace hv::limiter {

const SkinDesign& skinDesign();

}  // namespace hv::limiter
