// Kelvor's value texts, for the host and the pop-ups alike.
#pragma once

namespace hv::kelvor {

// The input gain in dB; the plus sign shows only above the knob's centre.
void formatInputGain(float value, char* text);
void formatPivotHz(float value, char* text);
// The tilt as its nominal range, -12 .. +12 dB.
void formatTiltGain(float value, char* text);

}  // namespace hv::kelvor
