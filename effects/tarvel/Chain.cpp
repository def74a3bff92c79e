// The Tarvel strip's frame: the shared strip, with polarity and input mode
// after the input meters. Neither is smoothed: a switch steps the signal.
#include "effects/tarvel/Plugin.h"

namespace hv::tarvel {

void Plugin::processSample(float* left, float* right, float* auxLeft, float* auxRight,
                           int index) {
  float l = *left;
  float r = *right;
  const float dryLeft = l;
  const float dryRight = r;

  inputGain(l, r);
  polarityAndMode(l, r);
  inputFilters(l, r);
  updateTimeConstants();
  sections(l, r);
  outputGain(l, r);
  bypassFade(l, r, dryLeft, dryRight);

  *left = l;
  *right = r;
  MeteredPluginBase::processSample(left, right, auxLeft, auxRight, index);
}

void Plugin::polarityAndMode(float& l, float& r) const {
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
