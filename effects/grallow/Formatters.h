// The bit crusher's own value formatters, for its host texts and pop-ups.
#pragma once

namespace hv::grallow {

// "16 bits" .. "1 bit".
void formatBits(float value, char* text);
// The rate the decimation factor gives at 44.1 kHz, whatever the actual rate.
void formatDecimate(float value, char* text);

}  // namespace hv::grallow
