// The overdrive's waveshaper at eight times the sample rate. Each input
// sample becomes eight sub-samples (the sample, then seven zeros, with no
// gain to make up for them), which pass two low-pass sections, the drive and
// the clip curve, the output level and two more sections; the first of the
// eight results is the output. For small signals the overall gain is about
// drive * level / 4 (1/8 from the zeros, slope 2 of the curve).
#pragma once

#include <cmath>

#include "dsp/LowPassFilter.h"

namespace hv::overdrive {

constexpr int kOversampling = 8;
// The sections' cut-off at the eightfold rate.
constexpr float kCutoffHz = 17000.0f;

// (2 - |x|) x between -1 and +1, flat beyond: continuous, slope 2 at 0 and 0
// where it meets +-1.
inline float softClip(float x) {
  if (x > 1.0f) return 1.0f;
  if (x < -1.0f) return -1.0f;
  return (2.0f - std::fabs(x)) * x;
}

struct OversampledClipper {
  // Left 0 and 2 before the curve, 4 and 6 after it; right 1, 3, 5 and 7.
  // All eight share one cut-off.
  LowPassFilter sections[8];

  // Valid before the host's first sample-rate call.
  OversampledClipper() { setSampleRate(44100.0f); }

  // Moves the cut-off to 17 kHz at the new eightfold rate; the states stay,
  // and each section takes the cut-off at its next coefficient update
  // (every 16 frames, as each runs eight times a frame).
  void setSampleRate(float sampleRate);

  // One frame in place: drive is the gain before the curve, level the gain
  // after it. A non-finite sample gives one non-finite output; the sections
  // flush it from their states.
  void process(float& left, float& right, float drive, float level);
};

}  // namespace hv::overdrive
