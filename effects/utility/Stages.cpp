#include "effects/utility/Stages.h"

#include <cmath>

namespace hv::utility {
namespace {

constexpr float kQuarterTurn = 1.5707964f;

// Rounded in single precision, cos a is a hair below 0 at a full quarter
// turn, and a glided position may end a hair beyond 1: the product under
// the root can then be a tiny negative number, whose root is 0.
float rootOfPositive(float x) { return std::sqrt(x > 0.0f ? x : 0.0f); }

}  // namespace

PanGains panGains(int32_t law, float w) {
  const float a = w * kQuarterTurn;
  switch (law) {
    case kPanInactive:
      return {};
    case kPanConstantPower:
      return {std::cos(a), std::sin(a)};
    case kPanSsl45:
      return {rootOfPositive(std::cos(a) * (1.0f - w)), rootOfPositive(std::sin(a) * w)};
    default:
      return {1.0f - w, w};
  }
}

void applyInputMode(int32_t mode, float& left, float& right) {
  const float l = left;
  const float r = right;
  switch (mode) {
    case kInputSwap:
      left = r;
      right = l;
      break;
    case kInputLeftOnly:
      right = l;
      break;
    case kInputRightOnly:
      left = r;
      break;
    case kInputMonoMix:
      left = right = (l + r) * 0.5f;
      break;
    case kInputMidSide:
      applyMidSide(left, right);
      break;
    default:
      break;
  }
}

void applyMidSide(float& left, float& right) {
  const float l = left;
  const float r = right;
  left = (l + r) * kMatrixGain;
  right = (l - r) * kMatrixGain;
}

float hardClipped(float x) {
  if (!(x >= -1.0f)) return -1.0f;
  return x > 1.0f ? 1.0f : x;
}

void processFrame(const Switches& switches, float trim, const PanGains& pan, float level, float& left,
                  float& right) {
  if (switches.invertLeft) left = -left;
  if (switches.invertRight) right = -right;
  applyInputMode(switches.inputMode, left, right);
  left *= trim;
  right *= trim;
  left *= pan.left;
  right *= pan.right;
  left *= level;
  right *= level;
  if (switches.midSide) applyMidSide(left, right);
  if (switches.hardClip) {
    left = hardClipped(left);
    right = hardClipped(right);
  }
}

}  // namespace hv::utility
