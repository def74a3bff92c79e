// The flanger's own value formatters, for its host texts and pop-ups.
#pragma once

namespace hv::flanger {

// The rate with or without Sync: "0.50 Hz" or a note value such as "1/4".
void formatFlangerRate(float value, char* text, bool sync);
void formatFlangerDelay(float value, char* text);

}  // namespace hv::flanger
