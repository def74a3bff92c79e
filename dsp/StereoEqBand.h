// The equaliser bands (EqBandFilter.h) for a stereo pair whose two records
// always take the same values: each channel runs the mono record's
// arithmetic term for term in double precision, side by side in one SSE2
// register (SectionLanes.h), so each sample comes out exactly as from its own
// mono record; the coefficients are computed once for both. The owner passes
// its current values on every frame, as to the mono records.
#pragma once

#include <cstdint>

#include "dsp/EqBandFilter.h"
#include "dsp/SectionLanes.h"

namespace hv {

#if defined(__SSE2__)

// The high-pass and low-pass halves of a band section (runBandSection), fed
// with the same input.
struct BandSectionLanes {
  __m128d x1 = _mm_setzero_pd();
  __m128d x2 = _mm_setzero_pd();
  __m128d lowY1 = _mm_setzero_pd();
  __m128d lowY2 = _mm_setzero_pd();
  __m128d highY1 = _mm_setzero_pd();
  __m128d highY2 = _mm_setzero_pd();

  struct Outputs {
    __m128d low;
    __m128d high;
  };

  Outputs run(const SectionLanes& highPass, const SectionLanes& lowPass, __m128d x) {
    const __m128d high = sectionOutputLanes(highPass, x, x1, x2, highY1, highY2);
    const __m128d low = sectionOutputLanes(lowPass, x, x1, x2, lowY1, lowY2);
    // A lane where either half is not finite clears both histories whole.
    const __m128d keep = _mm_and_pd(finiteLanes(high), finiteLanes(low));
    x2 = _mm_and_pd(x1, keep);
    x1 = _mm_and_pd(flushedLanes(x), keep);
    highY2 = _mm_and_pd(highY1, keep);
    highY1 = _mm_and_pd(flushedLanes(high), keep);
    lowY2 = _mm_and_pd(lowY1, keep);
    lowY1 = _mm_and_pd(flushedLanes(low), keep);
    return {low, high};
  }
};

// The shelves' corner and band sections run in step, so one counter serves
// both; their damping is always the Butterworth one.
template <SectionCoefficients (*Corner)(float w, float damping)>
struct StereoShelfFilter {
  int32_t counter = 0;
  SectionLanes corner;
  SectionLanes bandHighPass;
  SectionLanes bandLowPass;
  SectionHistoryLanes cornerState;
  BandSectionLanes bandState;

  void process(float& left, float& right, float fn, float shape, float gain) {
    const float h = 0.5f - 0.5f * shape;
    const float g = eqBandGain(gain);
    if (coefficientsDue(counter)) updateCoefficients(fn);
    const __m128d in = widenedPair(left, right);
    const __m128d shelf = cornerState.run(corner, in);
    const BandSectionLanes::Outputs parts = bandState.run(bandHighPass, bandLowPass, in);
    const __m128d band = _mm_sub_pd(in, _mm_add_pd(parts.high, parts.low));
    const __m128d shaped = _mm_add_pd(_mm_mul_pd(band, _mm_set1_pd(h)), shelf);
    narrowPair(_mm_add_pd(_mm_mul_pd(shaped, _mm_set1_pd(g)), in), left, right);
  }

 private:
  void updateCoefficients(float fn);
};

struct StereoBellFilter {
  int32_t counter = 0;
  SectionLanes highPass;
  SectionLanes lowPass;
  BandSectionLanes state;

  // q 0 is the widest band, q 1 the narrowest, as in BellFilter.
  void process(float& left, float& right, float fn, float q, float gain) {
    const float g = eqBandGain(gain);
    if (coefficientsDue(counter)) updateCoefficients(fn, q);
    const __m128d in = widenedPair(left, right);
    const BandSectionLanes::Outputs parts = state.run(highPass, lowPass, in);
    const __m128d band = _mm_sub_pd(in, _mm_add_pd(parts.low, parts.high));
    narrowPair(_mm_add_pd(_mm_mul_pd(band, _mm_set1_pd(g)), in), left, right);
  }

 private:
  void updateCoefficients(float fn, float q);
};

#else

// Without SSE2: the two mono records.
template <typename Mono>
struct MonoBandPair {
  Mono left, right;
  void process(float& l, float& r, float fn, float shapeOrQ, float gain) {
    l = left.process(l, fn, shapeOrQ, gain);
    r = right.process(r, fn, shapeOrQ, gain);
  }
};
template <SectionCoefficients (*Corner)(float w, float damping)>
struct StereoShelfFilter : MonoBandPair<ShelfFilter<Corner>> {};
struct StereoBellFilter : MonoBandPair<BellFilter> {};

#endif

using StereoLowShelfFilter = StereoShelfFilter<lowShelfCorner>;
using StereoHighShelfFilter = StereoShelfFilter<highShelfCorner>;

}  // namespace hv
