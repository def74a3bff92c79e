/*
 * Approximates sine, exponential and logarithm in three steps: it reduces the argument to a small
 * range with split constants, sums a fixed number of series terms there, and undoes the reduction
 * with exact scaling.
 */
#include "PortableMath.h"

#include <cmath>
#include <limits>

namespace hv::host {

namespace {

constexpr double kPi = 3.14159265358979323846;
// 2 pi and ln 2 split so that k * high is exact for the k we meet.
constexpr double kTwoPiHigh = 6.28318530717958623200;
constexpr double kTwoPiLow = 2.44929359829470635445e-16;
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kLn2 = 0.69314718055994530942;

// Taylor series on |x| <= pi/4.
double sinKernel(double x) {
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 11; ++n) {
    term *= -x2 / ((2.0 * n) * (2.0 * n + 1.0));
    sum += term;
  }
  return sum;
}

double cosKernel(double x) {
  const double x2 = x * x;
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 11; ++n) {
    term *= -x2 / ((2.0 * n - 1.0) * (2.0 * n));
    sum += term;
  }
  return sum;
}

}  // namespace

double portableSin(double x) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  // turns is x over 2 pi rounded to the nearest whole number; subtracting the high part first,
  // then the low part, keeps the remainder accurate.
  const double turns = std::floor(x / kTwoPiHigh + 0.5);
  double r = (x - turns * kTwoPiHigh) - turns * kTwoPiLow;  // about -pi..pi
  // Quadrant: r = q * pi/2 + s with |s| <= pi/4.
  const double quarter = std::floor(r / (kPi / 2.0) + 0.5);
  const double s = r - quarter * (kPi / 2.0);
  // Maps the quarter count to 0..3 even when negative: quarter -1 gives 3 and so -cos(s), since
  // sin(s - pi/2) = -cos(s). Example x = 2.0: turns 0, quarter 1, s = 0.4292, cos(0.4292) = 0.909
  // = sin(2.0).
  switch ((static_cast<int>(quarter) % 4 + 4) % 4) {
    case 0: return sinKernel(s);
    case 1: return cosKernel(s);
    case 2: return -sinKernel(s);
    default: return -cosKernel(s);
  }
}

double portableExp(double x) {
  if (std::isnan(x)) return x;
  // Beyond these bounds the result overflows to infinity or underflows to zero, so it is returned
  // directly.
  if (x > 709.0) return std::numeric_limits<double>::infinity();
  if (x < -745.0) return 0.0;
  const double k = std::floor(x / kLn2 + 0.5);
  const double r = (x - k * kLn2High) - k * kLn2Low;  // |r| <= ln2 / 2
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 18; ++n) {
    term *= r / n;
    sum += term;
  }
  // Multiplies by 2^k exactly; for x = 1, k = 1, r = 0.3069, sum = 1.3591 and the result is
  // 2.7183.
  return std::ldexp(sum, static_cast<int>(k));
}

double portableLog(double x) {
  // Written as !(x > 0) so NaN also gives NaN, along with zero and negatives.
  if (!(x > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  if (std::isinf(x)) return x;
  int exponent = 0;
  double m = std::frexp(x, &exponent);  // 0.5 <= m < 1
  // Doubling mantissas below 0.7071 keeps m in [0.7071, 1.4142), so s stays small; x = 10 gives m
  // 0.625, exponent 4, then m 1.25, exponent 3, and 3 ln 2 + log 1.25 = 2.3026.
  if (m < 0.70710678118654752440) {
    m *= 2.0;
    --exponent;
  }
  // log m = 2 atanh(s), |s| <= 0.172.
  const double s = (m - 1.0) / (m + 1.0);
  const double s2 = s * s;
  double power = s;
  double sum = 0.0;
  for (int n = 0; n < 24; ++n) {
    sum += power / (2.0 * n + 1.0);
    power *= s2;
  }
  return exponent * kLn2High + (exponent * kLn2Low + 2.0 * sum);
}

}  // namespace hv::host
