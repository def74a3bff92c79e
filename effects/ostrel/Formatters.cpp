/*
 * Turns normalised generator values into display text: the level in decibels, the function as its
 * name.
 */
#include "effects/ostrel/Formatters.h"

#include <cmath>

#include "editor/Formatters.h"
#include "effects/ostrel/Laws.h"

namespace hv::ostrel {

void formatGeneratorLevel(float value, char* text) {
  if (value == 0.0f) {
    copyText(text, "-inf", 4);
    return;
  }
  // The natural log of the gain is scaled to decibels: v = 0.5 gives gain 0.25, about -12.04 dB.
  writeNumber(text, "%.2f dB", std::log(generatorGain(value)) * 8.685889f);
}

void formatFunction(float value, char* text) {
  static const char* const kNames[] = {"Sine", "Pink", "White"};
  // functionIndex gives 0 to 2, NaN included, so the index stays in the three names.
  copyText(text, kNames[functionIndex(value)], 8);
}

}  // namespace hv::ostrel
