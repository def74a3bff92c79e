/*
 * Writes the carrier frequency in whole hertz; a value of 1 reads "2000 Hz".
 */
#include "effects/trevasse/Formatters.h"

#include "editor/Formatters.h"
#include "effects/trevasse/Laws.h"

namespace hv::trevasse {

void formatCarrierRate(float value, char* text) { writeNumber(text, "%.0f Hz", carrierHz(value)); }

}  // namespace hv::trevasse
