/*
 * Turns the Utility's stored values into host texts: pan as a side and a percentage of travel,
 * input mode and pan law as names picked by the Laws.h thresholds.
 */
#include "effects/utility/Formatters.h"

#include "editor/Formatters.h"
#include "effects/utility/Laws.h"

namespace hv::utility {

void formatPan(float value, char* text) {
  // Example: 0.25 gives x = -50, read "50 L"; only exactly 0.5 reads "C".
  const float x = (value - 0.5f) * 200.0f;
  if (x < 0.0f)
    writeNumber(text, "%.0f L", -x);
  else if (x > 0.0f)
    writeNumber(text, "%.0f R", x);
  else
    copyText(text, "C", 8);
}

void formatInputMode(float value, char* text) {
  static const char* const kNames[] = {"Normal", "Swap L/R", "L Only",
                                       "R Only", "Mono Mix", "Mid/Side"};
  copyText(text, kNames[inputModeIndex(value)], 8);
}

void formatPanLaw(float value, char* text) {
  static const char* const kNames[] = {"Inactive", "ConstPwr", "SSL45", "Linear"};
  copyText(text, kNames[panLawIndex(value)], 8);
}

}  // namespace hv::utility
