// Width of a stereo pair: w = 0.5 keeps the channels apart, 0 sums them to
// the middle of both, and below 0 (down to -0.5) swaps them.
#pragma once

namespace hv {

inline void applyWidth(float& left, float& right, float w) {
  const float own = w + 0.5f;
  const float other = 0.5f - w;
  const float l = left;
  left = own * l + other * right;
  right = other * l + own * right;
}

}  // namespace hv
