/*
 * Builds the per-frame one-pole coefficients and tilt factors, then filters one sample, splitting
 * it into a low part and the rest.
 */
#include "effects/kelvor/TiltFilter.h"

#include <cmath>

#include "dsp/Flush.h"

namespace hv::kelvor {

TiltFilter::Mix TiltFilter::mix(float fc, float t) {
  // 1.4 times the pivot, in radians per second.
  const float w = fc * 1.4f * 6.2831855f * sampleRate;
  // b0 + b1 = (w + 3 * sampleRate) * n = 1, so the low-pass passes DC at unity.
  const float n = 1.0f / (w + 3.0f * sampleRate);
  // While rangeDb is 0, both factors are 1 and apply returns x.
  const float db = t * rangeDb;
  // 8.65617 = 6 / ln 2: the gains are 2^(dB / 6) and its inverse.
  return {.b0 = 2.0f * w * n,
          .b1 = (3.0f * sampleRate - w) * n,
          .lowFactor = lowGain(db, [](float d) { return std::exp(d / 8.65617f); }),
          .highFactor = highGain(db, [](float d) { return std::exp(-d / 8.65617f); })};
}

float TiltFilter::apply(float x, const Mix& m) {
  b0 = m.b0;
  b1 = m.b1;
  // lowState holds the previous low output.
  const float low = b0 * x + b1 * lowState;
  lowState = low;
  // Expands to highFactor * (x - low) + lowFactor * low.
  const float y = (m.highFactor - 1.0f) * (x - low) + ((m.lowFactor - 1.0f) * low + x);
  b0 = flushed(b0);
  b1 = flushed(b1);
  lowState = flushed(lowState);
  return y;
}

}  // namespace hv::kelvor
