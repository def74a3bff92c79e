// What the Expander's background shows: the Gate's design with its own
// section title, Ratio and Attack captions and name.
#pragma once

#include "editor/SkinDesign.h"

namespace hv::expander {

const SkinDesign& skinDesign();

}  // namespace hv::expander
