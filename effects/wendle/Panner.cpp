/*
 * Takes the pan gains from std::cos and std::sin of h times a quarter turn, then blends that pan
 * with its cross-fed mirror by width.
 */
#include "effects/wendle/Panner.h"

#include <cmath>

namespace hv::wendle {

void pan(float& left, float& right, float h, float w) {
  const float theta = h * 1.5707964f;
  const float gainLeft = std::cos(theta);
  const float gainRight = std::sin(theta);
  const float a = 0.5f + w;
  const float b = 0.5f - w;
  const float l = left;
  const float r = right;
  left = a * gainLeft * l + b * gainRight * r;
  right = a * gainRight * r + b * gainLeft * l;
}

}  // namespace hv::wendle
