// The chorus's own value formatters, for its host texts and pop-ups.
#pragma once

namespace hv::chorus {

// The rate with or without Sync: "0.11 Hz" or a note value such as "1/4".
void formatChorusRate(float value, char* text, bool sync);
void formatChorusDelay(float value, char* text);

}  // namespace hv::chorus
