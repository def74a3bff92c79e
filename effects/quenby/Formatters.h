// The de-esser's own value formatters, for its host texts and pop-ups.
#pragma once

namespace hv::quenby {

void formatBandThreshold(float value, char* text);
void formatBandAttackMs(float value, char* text);
void formatBandReleaseMs(float value, char* text);
void formatLowEdgeHz(float value, char* text);
void formatHighEdgeHz(float value, char* text);

}  // namespace hv::quenby
