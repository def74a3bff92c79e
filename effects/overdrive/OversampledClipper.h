// The overdrive's waveshaper at eight times the sample rate. Each input
// sample becomes eight sub-samples (the sample, then seven zeros, with no
// gain to make up for them), which pass two low-pass sections, the drive and
// the clip curve, the output level and two more sections; the first of the
// eight results is the output. For small signals the overall gain is about
// drive * level / 4 (1/8 from the zeros, slope 2 of the curve).
//
// The eight sections are the shared low-pass section (dsp/CutFilter.h)
// computed for left and right side by side: all eight share one cut-off and
// run equally often, so they share one set of coefficients and one update
// counter, and each stage holds the left and the right state as a pair.
// Every lane does exactly what its own section would.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <emmintrin.h>

#include "dsp/SectionMath.h"

namespace hv::overdrive {

constexpr int kOversampling = 8;
// The sections' cut-off at the eightfold rate.
constexpr float kCutoffHz = 17000.0f;

// (2 - |x|) x between -1 and +1, flat beyond: continuous, slope 2 at 0 and 0
// where it meets +-1. The curve gives exactly +-1 at +-1, so clamping first
// is the same as returning +-1 beyond, and needs no branch (NaN stays NaN).
inline float softClip(float x) {
  const float c = std::min(std::max(x, -1.0f), 1.0f);
  return (2.0f - std::fabs(c)) * c;
}

// The state of one stage: the left section in lane 0, the right in lane 1.
struct StereoSectionState {
  __m128d x1 = {0.0, 0.0};
  __m128d x2 = {0.0, 0.0};
  __m128d y1 = {0.0, 0.0};
  __m128d y2 = {0.0, 0.0};
};

struct OversampledClipper {
  // The one cut-off of all eight sections, as warp and damping.
  float warp = 1.0f;
  float damping = 1.0f;
  SectionCoefficients coefficients;
  int32_t counter = 0;  // each section's update counter; they run in step
  // Before the curve: sections 0/1 and 2/3; after it: 4/5 and 6/7.
  StereoSectionState stages[4];

  // Valid before the host's first sample-rate call.
  OversampledClipper() { setSampleRate(44100.0f); }

  // Moves the cut-off to 17 kHz at the new eightfold rate; the states stay,
  // and the sections take the cut-off at their next coefficient update
  // (every 16 frames, as each runs eight times a frame).
  void setSampleRate(float sampleRate);

  // One frame in place: drive is the gain before the curve, level the gain
  // after it. A non-finite sample gives one non-finite output; each section
  // it reaches then starts afresh.
  void process(float& left, float& right, float drive, float level);
};

}  // namespace hv::overdrive
