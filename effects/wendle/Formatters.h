// The auto panner's own value formatter, for its host text and pop-up.
#pragma once

namespace hv::wendle {

// The rate with or without Sync: "0.100 Hz" or a note value "8/1" .. "1/8".
void formatWendleRate(float value, char* text, bool sync);

}  // namespace hv::wendle
