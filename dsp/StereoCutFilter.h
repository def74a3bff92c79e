// A pair of cut sections (CutFilter.h) that always share their cut-off: a
// stereo key or input filter. Both channels run the mono section's
// arithmetic, term for term in double precision, side by side in one SSE2
// register, so each sample comes out exactly as from its own CutFilter; the
// coefficients are computed once for both. (Intrinsics, not the compiler's
// vector types: GCC 12 folds a vector built from floats widened from
// narrowed doubles back into the doubles, which would skip the rounding to
// single precision between sections in cascade.)
#pragma once

#include <cfloat>
#include <cstdint>

#include "dsp/CutFilter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hv {

#if defined(__SSE2__)

template <SectionCoefficients (*Design)(float warp, float damping)>
struct StereoCutFilter {
  float warp = 1.0f;
  float damping = kButterworthDamping;
  int32_t counter = 0;
  // The coefficients in both lanes; the states left in lane 0, right in
  // lane 1. x1 and y1 are stored flushed, so they move on to x2 and y2 as
  // they are.
  __m128d b0 = _mm_setzero_pd();
  __m128d b1 = _mm_setzero_pd();
  __m128d a1 = _mm_setzero_pd();
  __m128d a2 = _mm_setzero_pd();
  __m128d x1 = _mm_setzero_pd();
  __m128d x2 = _mm_setzero_pd();
  __m128d y1 = _mm_setzero_pd();
  __m128d y2 = _mm_setzero_pd();

  // True when the next call updates the coefficients from warp and damping.
  bool coefficientsDue() const { return counter == 0; }

  void process(float& left, float& right) {
    if (hv::coefficientsDue(counter)) {
      const SectionCoefficients c = Design(warp, damping);
      b0 = _mm_set1_pd(c.b0);
      b1 = _mm_set1_pd(c.b1);
      a1 = _mm_set1_pd(c.a1);
      a2 = _mm_set1_pd(c.a2);
    }
    const __m128d x = _mm_cvtps_pd(_mm_unpacklo_ps(_mm_set_ss(left), _mm_set_ss(right)));
    // sectionOutput, in its order.
    __m128d y = _mm_add_pd(_mm_mul_pd(b1, x1), _mm_mul_pd(b0, x));
    y = _mm_add_pd(y, _mm_mul_pd(b0, x2));
    y = _mm_sub_pd(y, _mm_mul_pd(a1, y1));
    y = _mm_sub_pd(y, _mm_mul_pd(a2, y2));
    x2 = x1;
    x1 = flushedLanes(x);
    y2 = y1;
    y1 = flushedLanes(y);
    const __m128 out = _mm_cvtpd_ps(y);
    left = _mm_cvtss_f32(out);
    right = _mm_cvtss_f32(_mm_shuffle_ps(out, out, 1));
  }

  // Clears counter and state, so the next call starts afresh.
  void reset() {
    counter = 0;
    x1 = x2 = y1 = y2 = _mm_setzero_pd();
  }

 private:
  // flushed(double) in each lane: kept when kFlushThreshold <= |v| <= DBL_MAX.
  static __m128d flushedLanes(__m128d value) {
    static constexpr __m128d kSign = {-0.0, -0.0};
    static constexpr __m128d kSmallest = {kFlushThreshold, kFlushThreshold};
    static constexpr __m128d kLargest = {DBL_MAX, DBL_MAX};
    const __m128d magnitude = _mm_andnot_pd(kSign, value);
    const __m128d keep = _mm_and_pd(_mm_cmpge_pd(magnitude, kSmallest), _mm_cmple_pd(magnitude, kLargest));
    return _mm_and_pd(keep, value);
  }
};

#else

// Without SSE2: the two mono sections.
template <SectionCoefficients (*Design)(float warp, float damping)>
struct StereoCutFilter {
  float warp = 1.0f;
  float damping = kButterworthDamping;
  int32_t counter = 0;
  CutFilter<Design> left, right;

  bool coefficientsDue() const { return counter == 0; }
  void process(float& l, float& r) {
    left.warp = right.warp = warp;
    left.damping = right.damping = damping;
    left.counter = right.counter = counter;
    l = left.process(l);
    r = right.process(r);
    counter = left.counter;
  }
  void reset() {
    counter = 0;
    left.reset();
    right.reset();
  }
};

#endif

using StereoHighPass = StereoCutFilter<highPassCoefficients>;
using StereoLowPass = StereoCutFilter<lowPassCoefficients>;

}  // namespace hv
