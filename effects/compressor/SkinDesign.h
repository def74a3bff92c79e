// What the Compressor's background shows around its views: sections,
// captions, the meter captions and the effect name.
#pragma once

#include "editor/SkinDesign.h"

namespace hv::compressor {

const SkinDesign& skinDesign();

}  // namespace hv::compressor
