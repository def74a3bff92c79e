// The reverb's own value formatters, for its host texts and pop-ups (Low Cut
// and the percentages use the shared ones).
#pragma once

namespace hv::reverb {

// With sync the note value's name ("1/32T" to "1/4"), else "%.0f ms".
void formatPredelay(float value, char* text, bool sync);
// "%.0f Hz" of v^2 * 19000 + 1000.
void formatHighCutHz(float value, char* text);

}  // namespace hv::reverb
