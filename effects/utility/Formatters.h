// The Utility's own value formatters, for its host texts and pop-ups; trim
// and level use the shared formatGain and formatLevel.
#pragma once

namespace hv::utility {

// "100 L" .. "C" .. "100 R"; a hair off centre reads "0 L" or "0 R".
void formatPan(float value, char* text);
void formatInputMode(float value, char* text);
void formatPanLaw(float value, char* text);

}  // namespace hv::utility
