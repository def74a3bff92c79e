// What the process loop lets into an effect. A host or a broken plug-in
// before ours may pass a NaN, an infinity or a number far beyond any signal;
// inside an effect one such sample would ring through every recursive block
// (filters, reverb tank, feedback lines) for seconds, or overflow them. So a
// sample that is not finite, or whose magnitude is beyond the bound below,
// enters the effect as silence, and the output changes no more than silence
// in its place would.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cmath>

namespace hv {

// 2^20, about +120 dBFS: a million times full scale, so no real signal comes
// near it, and low enough that every effect at every setting (input gains,
// +12 dB bands, a resonance of Q 14, the reverb's tank, drive) keeps every
// value, squared ones included, far inside the float range: output stays
// finite and decays as for any loud signal.
inline constexpr float kLargestInputMagnitude = 1048576.0f;

// The sample, or 0 when it is not finite or beyond the bound. A double is
// narrowed to the float the effect takes first (beyond the float range it
// becomes an infinity), then guarded.
inline float guardedInput(float x) { return std::fabs(x) <= kLargestInputMagnitude ? x : 0.0f; }
inline float guardedInput(double x) { return guardedInput(static_cast<float>(x)); }

// guardedInput over a run of samples. It runs on every input sample, so four
// at a time and without a branch: a compare makes the mask that keeps or
// clears each sample's bits (NaN compares false).
#if defined(__SSE2__)
namespace detail {
inline __m128 guardedLanes(__m128 x) {
  const __m128 magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), x);
  return _mm_and_ps(x, _mm_cmple_ps(magnitude, _mm_set1_ps(kLargestInputMagnitude)));
}
}  // namespace detail
#endif

inline void guardInputs(const float* in, float* out, int count) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= count; i += 4) _mm_storeu_ps(out + i, detail::guardedLanes(_mm_loadu_ps(in + i)));
#endif
  for (; i < count; ++i) out[i] = guardedInput(in[i]);
}

inline void guardInputs(const double* in, float* out, int count) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= count; i += 4) {
    const __m128 narrowed = _mm_movelh_ps(_mm_cvtpd_ps(_mm_loadu_pd(in + i)), _mm_cvtpd_ps(_mm_loadu_pd(in + i + 2)));
    _mm_storeu_ps(out + i, detail::guardedLanes(narrowed));
  }
#endif
  for (; i < count; ++i) out[i] = guardedInput(in[i]);
}

}  // namespace hv
