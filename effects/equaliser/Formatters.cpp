#include "effects/equaliser/Formatters.h"

#include "core/TextFormat.h"
#include "editor/Formatters.h"
#include "effects/equaliser/Laws.h"

namespace hv::equaliser {

void formatLoCut(float value, char* text) {
  // Whatever keeps the low cut off (0, and stored values below 0 or NaN)
  // reads "Inactive", so the text never names a frequency that is not cut.
  if (!loCutOn(value)) {
    copyText(text, "Inactive", 8);
    return;
  }
  writeNumber(text, "%.0f Hz", loCutHz(value));
}

}  // namespace hv::equaliser
