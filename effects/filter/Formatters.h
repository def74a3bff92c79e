// Filter's own value texts; the cut-off uses the shared formatCubicHz10.
#pragma once

namespace hv::filter {

// "Lowpass", "Highpass", "Bandpass" or "Notch".
void formatFilterMode(float value, char* text);
// "12 dB/oct" .. "48 dB/oct".
void formatFilterSlope(float value, char* text);

}  // namespace hv::filter
