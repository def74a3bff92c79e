// Stereo four-pole resonant low-pass: four trapezoidal one-pole stages in a
// loop with negative feedback from the fourth. The loop has no unit delay; it
// is solved in closed form every sample. The feedback sum is scaled by a
// rational curve (the Pade form of tanh(u) / u) taken at an estimate of the
// sum, which softens loud passages and keeps the self-oscillation that sets in
// with feedback above 4 bounded.
#pragma once

#include <array>

namespace hv {

struct LadderFilter {
  // g = tan(pi * cutoff / sampleRate), written by the owner before each call
  // (trapezoidalWarp in CutoffFraction.h holds the cut-off below half the rate).
  float warp = 0.0f;
  // k: the share of the fourth stage's output fed back negatively.
  float feedbackGain = 0.0f;
  // Applied to the fourth stage's output.
  float outputGain = 1.0f;
  // The raw input of the previous call, per channel.
  float previousLeft = 0.0f;
  float previousRight = 0.0f;
  // Integrator states of the four stages, first stage first.
  std::array<float, 4> stageLeft{};
  std::array<float, 4> stageRight{};

  // One frame in place.
  void process(float& left, float& right);
};

// r(u) = (945 + 105 u^2 + u^4) / (945 + 420 u^2 + 15 u^4): 1 at u = 0, falling
// towards 1/15; u * r(u) approximates tanh(u).
float ladderSaturation(float u);

}  // namespace hv
