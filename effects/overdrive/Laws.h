// The overdrive's laws and its clip curve. Single precision.
#pragma once

#include <cmath>

namespace hv::overdrive {

// Gain in front of the clip curve, 5 .. 50.
inline float driveGain(float v) { return v * 45.0f + 5.0f; }

// Output gain after the clip curve, 0 .. 1.
inline float outputLevel(float v) { return v * v; }

// (2 - |x|) x between -1 and +1, flat beyond: continuous, slope 2 at 0 and 0
// where it meets +-1.
inline float softClip(float x) {
  if (x > 1.0f) return 1.0f;
  if (x < -1.0f) return -1.0f;
  return (2.0f - std::fabs(x)) * x;
}

}  // namespace hv::overdrive
