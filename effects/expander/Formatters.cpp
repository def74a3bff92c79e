/*
 * Writes the Expander's ratio text, reading any negative stored value as 0.
 */
#include "editor/Formatters.h"
#include "effects/expander/Parameters.h"

namespace hv::expander {

void formatExpanderRatio(float value, char* text) { formatRatio(value < 0.0f ? 0.0f : value, text); }

}  // namespace hv::expander
