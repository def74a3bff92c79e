/*
 * Band-limits a stereo pair, high-pass then low-pass per channel, taking each cut-off's tangent
 * only on frames where some section is about to redesign.
 */
#include "dsp/CutFilterPair.h"

#include "dsp/FilterWarp.h"

namespace hv {
namespace {

template <typename Section>
bool updatesNext(const Section& section) {
  // A zero counter marks the call on which the section designs new coefficients.
  return section.counter == 0;
}

}  // namespace

void CutFilterPair::process(float& left, float& right, float lowCut, float highCut) {
  // One tangent serves both channels; a section that is not due keeps its old warp.
  if (updatesNext(highPass[0]) || updatesNext(highPass[1])) {
    const float warp = highPassWarp(lowCut);
    for (HighPassFilter& section : highPass)
      if (updatesNext(section)) section.warp = warp;
  }
  if (updatesNext(lowPass[0]) || updatesNext(lowPass[1])) {
    const float warp = lowPassWarp(highCut);
    for (LowPassFilter& section : lowPass)
      if (updatesNext(section)) section.warp = warp;
  }
  left = lowPass[0].process(highPass[0].process(left));
  right = lowPass[1].process(highPass[1].process(right));
}

void CutFilterPair::reset() {
  for (HighPassFilter& section : highPass) section.reset();
  for (LowPassFilter& section : lowPass) section.reset();
}

}  // namespace hv
