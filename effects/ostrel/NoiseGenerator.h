// White and pink noise from 15-bit random values. White noise is uniform over
// 32768 steps from -0.99996948 to +1.0000916 (a small positive mean); pink
// noise is white noise through three one-pole filters.
#pragma once

#include <cstdint>

#include "effects/ostrel/RandomSource.h"

namespace hv::ostrel {

struct NoiseGenerator {
  float whiteSpan = 10923.0f;
  float whiteScale = 1.0f / 32767.0f;  // 3.0518509e-05
  float pink0 = 0.0f;
  float pink1 = 0.0f;
  float pink2 = 0.0f;
  RandomSource random;

  // The white sample of random value r (0 .. 32767).
  float white(int32_t r) const;

  // One sample; the pink states move only while pink is asked for.
  float next(bool pink);
};

}  // namespace hv::ostrel
