#include "effects/plenvik/Isolator.h"

#include <array>

namespace hv::plenvik {

void Isolator::process(float& left, float& right, float lowerFn, float upperFn,
                       const BandGains& gains) {
  // All 24 sections run on every frame, so their counters move in step and
  // they read the edges only on their common update frames: the tangents are
  // needed on those frames alone.
  if (splitter.lowerHighPass[0].counter == 0) splitter.setFrequencies(lowerFn, upperFn);
  std::array<float, 6> frame{left, right, 0.0f, 0.0f, 0.0f, 0.0f};
  splitter.process(frame);
  left = frame[2] * gains.mid + frame[0] * gains.low + frame[4] * gains.high;
  right = frame[3] * gains.mid + frame[1] * gains.low + frame[5] * gains.high;
}

}  // namespace hv::plenvik
