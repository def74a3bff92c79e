#include "dsp/CompressorEnvelope.h"

namespace hv {

namespace {

// The overshoot as the envelope computes it, before it is held at 0.
float overshoot(float level, float thresholdDb) {
  return std::log(level + kEnvelopeOffset) * 8.685889f - thresholdDb;
}

}  // namespace

float quietLevelBelow(float thresholdDb) {
  // A hundredth of a decibel is thousands of times what the log's rounding
  // and the two roundings after it can move the overshoot (a few units in
  // the last place of values below 1000 dB), so every level below one whose
  // computed overshoot is this far below 0 also gives a negative one.
  constexpr float kMarginDb = 0.01f;
  const float level = std::exp((thresholdDb - 2.0f * kMarginDb) * 0.115129255f);
  if (!(level >= 0.0f && level <= 1e30f)) return 0.0f;
  return overshoot(level, thresholdDb) <= -kMarginDb ? level : 0.0f;
}

}  // namespace hv
