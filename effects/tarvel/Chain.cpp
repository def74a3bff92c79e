// The Tarvel strip's frame: the shared strip with polarity and input mode
// after the input meters. Neither is smoothed: a switch steps the signal.
#include "effects/tarvel/Plugin.h"

namespace hv::tarvel {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  inputStage(left, right);
  inputMode(left, right);
  sectionStage(left, right);
  outputStage(left, right, dryLeft, dryRight);
}

void Plugin::inputMode(float& l, float& r) {
  if (isOnOf<kParameters, kInvertL>()) l = -l;
  if (isOnOf<kParameters, kInvertR>()) r = -r;
  switch (positionOf<kParameters, kInMode>()) {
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
