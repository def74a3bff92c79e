// The mono delay's own value formatter (Width uses the shared bipolar
// percentage, the others the shared percent and cubic hertz texts).
#pragma once

namespace hv::ulvane {

// With sync the note value's name ("1/32T" to "1/1D"), else "%.0f ms".
void formatDelayTime(float value, char* text, bool sync);

}  // namespace hv::ulvane
