// The tremolo's own value formatter, for its host text and pop-up.
#pragma once

namespace hv::tremolo {

// The rate with or without Sync: "0.500 Hz" or a note value "2/1" .. "1/32T".
void formatTremoloRate(float value, char* text, bool sync);

}  // namespace hv::tremolo
