// The pieces of a second-order section (SectionMath.h, Flush.h) for a stereo
// pair held in the two lanes of one SSE2 register, left in lane 0: each lane
// runs the mono arithmetic term for term in double precision, so it comes
// out bit for bit as the mono section would. (Intrinsics, not the compiler's
// vector types: GCC 12 folds a vector built from floats widened from
// narrowed doubles back into the doubles, which would skip the rounding to
// single precision between sections in cascade.)
#pragma once

#if defined(__SSE2__)

#include <emmintrin.h>

#include <cfloat>

#include "dsp/Flush.h"
#include "dsp/SectionMath.h"

namespace hv {

// One set of coefficients in both lanes.
struct SectionLanes {
  __m128d b0 = _mm_setzero_pd();
  __m128d b1 = _mm_setzero_pd();
  __m128d a1 = _mm_setzero_pd();
  __m128d a2 = _mm_setzero_pd();

  void set(const SectionCoefficients& c) {
    b0 = _mm_set1_pd(c.b0);
    b1 = _mm_set1_pd(c.b1);
    a1 = _mm_set1_pd(c.a1);
    a2 = _mm_set1_pd(c.a2);
  }
};

// sectionOutput in each lane, in its order.
inline __m128d sectionOutputLanes(const SectionLanes& c, __m128d x, __m128d x1, __m128d x2, __m128d y1,
                                  __m128d y2) {
  __m128d y = _mm_add_pd(_mm_mul_pd(c.b1, x1), _mm_mul_pd(c.b0, x));
  y = _mm_add_pd(y, _mm_mul_pd(c.b0, x2));
  y = _mm_sub_pd(y, _mm_mul_pd(c.a1, y1));
  return _mm_sub_pd(y, _mm_mul_pd(c.a2, y2));
}

// All bits set in each lane whose value is finite, none where it is
// infinite or NaN.
inline __m128d finiteLanes(__m128d value) {
  static constexpr __m128d kSign = {-0.0, -0.0};
  static constexpr __m128d kLargest = {DBL_MAX, DBL_MAX};
  return _mm_cmple_pd(_mm_andnot_pd(kSign, value), kLargest);
}

// flushed(double) in each lane, without a branch: kept when
// kFlushThreshold <= |v| <= DBL_MAX.
inline __m128d flushedLanes(__m128d value) {
  static constexpr __m128d kSign = {-0.0, -0.0};
  static constexpr __m128d kSmallest = {kFlushThreshold, kFlushThreshold};
  static constexpr __m128d kLargest = {DBL_MAX, DBL_MAX};
  const __m128d magnitude = _mm_andnot_pd(kSign, value);
  const __m128d keep = _mm_and_pd(_mm_cmpge_pd(magnitude, kSmallest), _mm_cmple_pd(magnitude, kLargest));
  return _mm_and_pd(keep, value);
}

// The pair widened to double, left in lane 0.
inline __m128d widenedPair(float left, float right) {
  return _mm_cvtps_pd(_mm_unpacklo_ps(_mm_set_ss(left), _mm_set_ss(right)));
}

// Both lanes rounded to single precision.
inline void narrowPair(__m128d pair, float& left, float& right) {
  const __m128 out = _mm_cvtpd_ps(pair);
  left = _mm_cvtss_f32(out);
  right = _mm_cvtss_f32(_mm_shuffle_ps(out, out, 1));
}

// Input and output history of a section in both lanes. x1 and y1 are stored
// flushed, so they move on to x2 and y2 as they are.
struct SectionHistoryLanes {
  __m128d x1 = _mm_setzero_pd();
  __m128d x2 = _mm_setzero_pd();
  __m128d y1 = _mm_setzero_pd();
  __m128d y2 = _mm_setzero_pd();

  // One sample through the section; the history moves on. A lane whose
  // output is not finite starts afresh, its whole history cleared (as the
  // mono section does), without a branch.
  __m128d run(const SectionLanes& c, __m128d x) {
    const __m128d y = sectionOutputLanes(c, x, x1, x2, y1, y2);
    const __m128d keep = finiteLanes(y);
    x2 = _mm_and_pd(x1, keep);
    x1 = _mm_and_pd(flushedLanes(x), keep);
    y2 = _mm_and_pd(y1, keep);
    y1 = flushedLanes(y);
    return y;
  }
};

}  // namespace hv

#endif
