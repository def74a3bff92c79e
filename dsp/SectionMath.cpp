/*
 * Builds normalised bilinear high- and low-pass coefficients in double precision. Before that,
 * warp is clamped to the range given by the limited frequencies and damping is held at 0.01 or
 * more.
 */
#include "dsp/SectionMath.h"

#include "dsp/FilterWarp.h"

namespace hv {
namespace {

struct WarpRange {
  float low;
  float high;
};

// Negative damping (a Q law driven past its range) would put the poles
// outside the unit circle; in-range laws stay far above this.
constexpr double kMinDamping = 0.01;

double limitedDamping(float damping) {
  return damping >= kMinDamping ? static_cast<double>(damping) : kMinDamping;
}

float limitedTo(float warp, WarpRange range) {
  // A NaN warp fails this test and takes the low end.
  if (!(warp >= range.low)) return range.low;
  return warp > range.high ? range.high : warp;
}

const WarpRange& highPassRange() {
  // The range is built once, on first use, from the two frequency limits in the order that puts
  // the smaller warp first.
  static const WarpRange range{highPassWarp(kMinNormalisedFrequency),
                               highPassWarp(kMaxNormalisedFrequency)};
  return range;
}

const WarpRange& lowPassRange() {
  static const WarpRange range{lowPassWarp(kMaxNormalisedFrequency),
                               lowPassWarp(kMinNormalisedFrequency)};
  return range;
}

}  // namespace

SectionCoefficients highPassCoefficients(float warp, float damping) {
  const double w = limitedTo(warp, highPassRange());
  const double d = limitedDamping(damping);
  // n is 1/a0, with a0 = w*w + d*w + 1, so every stored coefficient has already been divided by
  // a0.
  const double n = 1.0 / (w * w + 1.0 + d * w);
  SectionCoefficients c;
  c.b0 = n;
  c.b1 = -2.0 * n;
  c.a1 = 2.0 * (w * w - 1.0) * n;
  c.a2 = (1.0 - d * w + w * w) * n;
  return c;
}

SectionCoefficients lowPassCoefficients(float warp, float damping) {
  // For the low-pass warp (1/tan) the maximum frequency gives the low end of the range.
  const double w = limitedTo(warp, lowPassRange());
  const double d = limitedDamping(damping);
  const double n = 1.0 / (w * w + 1.0 + d * w);
  SectionCoefficients c;
  c.b0 = n;
  c.b1 = 2.0 * n;
  c.a1 = 2.0 * (1.0 - w * w) * n;
  c.a2 = (1.0 - d * w + w * w) * n;
  return c;
}

}  // namespace hv
