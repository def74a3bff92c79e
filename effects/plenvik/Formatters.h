// Plenvik's own value texts; Input uses the shared formatGain.
#pragma once

namespace hv::plenvik {

void formatCrossoverLow(float value, char* text);
void formatCrossoverHigh(float value, char* text);
// "-inf" for a silent band, else its gain in dB without a plus sign.
void formatBandGain(float value, char* text);

}  // namespace hv::plenvik
