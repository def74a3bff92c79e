// The phaser's own value formatters, for its host texts and pop-ups.
#pragma once

namespace hv::phaser {

// The rate with or without Sync: "0.20 Hz" or a note value such as "1/4".
void formatPhaserRate(float value, char* text, bool sync);
// The sweep's upper bound in whole hundreds: "200 Hz" .. "2000 Hz".
void formatPhaserRange(float value, char* text);
void formatStages(float value, char* text);

}  // namespace hv::phaser
