#include "effects/yarrowen/FilterPair.h"

#include "dsp/FilterWarp.h"

namespace hv::yarrowen {

void FilterPair::process(float& left, float& right, float highPassFn, float highPassDamping,
                         float lowPassFn, float lowPassDamping) {
  // The four sections run on every frame, so their counters move in step and
  // they read warp and damping only on their common update frames: the
  // tangents are needed on those frames alone.
  if (highPass[0].counter == 0) {
    const float highWarp = highPassWarp(highPassFn);
    const float lowWarp = lowPassWarp(lowPassFn);
    for (HighPassFilter& section : highPass) {
      section.warp = highWarp;
      section.damping = highPassDamping;
    }
    for (LowPassFilter& section : lowPass) {
      section.warp = lowWarp;
      section.damping = lowPassDamping;
    }
  }
  left = lowPass[0].process(highPass[0].process(left));
  right = lowPass[1].process(highPass[1].process(right));
}

}  // namespace hv::yarrowen
