#include "dsp/LadderFilter.h"

#include <cmath>

#include "dsp/Flush.h"

namespace hv {
namespace {

// The stage gains of one warp, the same for both channels: each stage
// outputs y = G * input + o * s.
struct StageGains {
  float g;
  float o;
  float G;
  float G2;
  float G3;
  float G4;
};

StageGains stageGains(float g) {
  const float o = 1.0f / (1.0f + g);
  const float G = g * o;
  const float G2 = G * G;
  const float G3 = G2 * G;
  return {g, o, G, G2, G3, G3 * G};
}

// One channel; returns the fourth stage's output before the output gain.
float runChannel(float x, float& previous, std::array<float, 4>& s, const StageGains& a, float k) {
  const float u = (x + previous) * 0.5f - k * s[3];
  // Only the estimate reads it, but a non-finite sample kept here would spoil
  // the next frame as well.
  previous = finiteOrZero(x);
  const float r = ladderSaturation(u);
  const float o = a.o;
  const float y4 = (o * s[3] + a.G * o * s[2] + a.G2 * o * s[1] + a.G3 * o * s[0] + a.G4 * r * x) /
                   (1.0f + k * r * a.G4);
  const float in = (x - k * y4) * r;
  const float g = a.g;
  const float y1 = (g * in + s[0]) * o;
  const float y2 = (g * y1 + s[1]) * o;
  const float y3 = (g * y2 + s[2]) * o;
  const float twoG = 2.0f * g;
  s[0] = s[0] + twoG * (in - y1);
  s[1] = s[1] + twoG * (y1 - y2);
  s[2] = s[2] + twoG * (y2 - y3);
  s[3] = s[3] + twoG * (y3 - y4);
  return y4;
}

}  // namespace

float ladderSaturation(float u) {
  // Beyond |u| = 1e6 the curve equals 1/15 to float precision; the cap keeps
  // u^4 from overflowing into inf / inf on absurdly loud input.
  const float u2 = std::fmin(u * u, 1.0e12f);
  return ((u2 + 105.0f) * u2 + 945.0f) / ((15.0f * u2 + 420.0f) * u2 + 945.0f);
}

void LadderFilter::process(float& left, float& right) {
  const StageGains gains = stageGains(warp);
  const float yLeft = runChannel(left, previousLeft, stageLeft, gains, feedbackGain);
  const float yRight = runChannel(right, previousRight, stageRight, gains, feedbackGain);
  // Tiny states would decay into denormals; a non-finite one would pin the
  // filter at NaN for good.
  for (float& s : stageLeft) s = flushed(s);
  for (float& s : stageRight) s = flushed(s);
  left = yLeft * outputGain;
  right = yRight * outputGain;
}

}  // namespace hv
