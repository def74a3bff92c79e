// The generator's own value formatters, for its host texts and pop-ups; the
// frequency uses the shared formatCubicHz20.
#pragma once

namespace hv::ostrel {

// "-inf" at exactly 0, else the gain in dB with two decimals.
void formatGeneratorLevel(float value, char* text);
void formatFunction(float value, char* text);

}  // namespace hv::ostrel
