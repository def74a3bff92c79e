// The Equaliser's own value text; the others are the shared formatters.
#pragma once

namespace hv::equaliser {

// "Inactive" while the low cut is off, else its frequency.
void formatLoCut(float value, char* text);

}  // namespace hv::equaliser
