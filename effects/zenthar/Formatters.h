// Zenthar's own value text; the others are shared (the rate's from the
// tempo-synchronised rates).
#pragma once

namespace hv::zenthar {

// "LP24", "LP12", "HP", "BP" or "Notch".
void formatFilterType(float value, char* text);

}  // namespace hv::zenthar
