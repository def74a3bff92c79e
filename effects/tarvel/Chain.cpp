// The Tarvel strip's own step: polarity and input mode after the input
// meters. Neither is smoothed: a switch steps the signal.
#include "effects/tarvel/Plugin.h"

namespace hv::tarvel {

void Plugin::afterInputGain(float& l, float& r) {
  if (v(kInvertL) > 0.0f) l = -l;
  if (v(kInvertR) > 0.0f) r = -r;
  switch (inputMode(v(kInMode))) {
    case kSwapLeftRight: {
      const float swapped = l;
      l = r;
      r = swapped;
      break;
    }
    case kLeftOnly:
      r = l;
      break;
    case kRightOnly:
      l = r;
      break;
    case kMonoMix:
      l = r = (l + r) * 0.5f;
      break;
    default:
      break;
  }
}

}  // namespace hv::tarvel
