#include "effects/overdrive/OversampledClipper.h"

#include "dsp/FilterWarp.h"
#include "dsp/SectionLanes.h"

namespace hv::overdrive {
namespace {

static_assert(kCoefficientInterval % kOversampling == 0);

// A section's coefficients, each on both lanes.
struct PairCoefficients {
  __m128d b0, b1, a1, a2;
  explicit PairCoefficients(const SectionCoefficients& c)
      : b0(_mm_set1_pd(c.b0)), b1(_mm_set1_pd(c.b1)), a1(_mm_set1_pd(c.a1)), a2(_mm_set1_pd(c.a2)) {}
};

// One step of a stage, as CutFilter::process on each lane: the sample pair
// in the low lanes of `in`, the output in single precision, the states in
// double. x1 and y1 were flushed when they were stored, and flushing is
// idempotent, so they move on to x2 and y2 as they are. A lane whose output
// is not finite clears its whole history: the older half alone would ring.
[[gnu::always_inline]] inline __m128 step(StereoSectionState& s, const PairCoefficients& c, __m128 in) {
  const __m128d x = _mm_cvtps_pd(in);
  __m128d y = _mm_add_pd(_mm_mul_pd(c.b1, s.x1), _mm_mul_pd(c.b0, x));
  y = _mm_add_pd(y, _mm_mul_pd(c.b0, s.x2));
  y = _mm_sub_pd(y, _mm_mul_pd(c.a1, s.y1));
  y = _mm_sub_pd(y, _mm_mul_pd(c.a2, s.y2));
  const __m128d keep = finiteLanes(y);
  s.x2 = _mm_and_pd(s.x1, keep);
  s.x1 = _mm_and_pd(flushedLanes(x), keep);
  s.y2 = _mm_and_pd(s.y1, keep);
  s.y1 = flushedLanes(y);
  return _mm_cvtpd_ps(y);
}

// softClip(drive * x) * level on each lane: max and min keep a NaN as
// softClip does.
[[gnu::always_inline]] inline __m128 clipped(__m128 x, __m128 drive, __m128 level) {
  const __m128 one = _mm_set1_ps(1.0f);
  __m128 c = _mm_mul_ps(drive, x);
  c = _mm_max_ps(_mm_set1_ps(-1.0f), c);
  c = _mm_min_ps(one, c);
  const __m128 magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), c);
  return _mm_mul_ps(_mm_mul_ps(_mm_sub_ps(_mm_set1_ps(2.0f), magnitude), c), level);
}

// Each section depends only on its own state and on the sub-samples that
// reach it, so the stages run as a pipeline: in step t the first stage
// takes sub-sample t while the later ones take t - 1, t - 2 and t - 3. Every
// section does the same arithmetic in the same order as when they run one
// after the other, but the four stages' recurrences run side by side.
[[gnu::always_inline]] inline __m128 runStages(StereoSectionState (&stages)[4], const PairCoefficients& c,
                                               __m128 input, __m128 drive, __m128 level) {
  __m128 first = _mm_setzero_ps();
  __m128 fromFirst = first;   // stage 0's output of sub-sample t - 1
  __m128 fromSecond = first;  // stage 1's output of t - 2
  __m128 fromThird = first;   // stage 2's output of t - 3
#pragma GCC unroll 11
  for (int t = 0; t < kOversampling + 3; ++t) {
    if (t >= 3) {
      const __m128 out = step(stages[3], c, fromThird);
      if (t == 3) first = out;
    }
    if (t >= 2 && t < kOversampling + 2) fromThird = step(stages[2], c, clipped(fromSecond, drive, level));
    if (t >= 1 && t < kOversampling + 1) fromSecond = step(stages[1], c, fromFirst);
    if (t < kOversampling) fromFirst = step(stages[0], c, t == 0 ? input : _mm_setzero_ps());
  }
  return first;
}

}  // namespace

void OversampledClipper::setSampleRate(float sampleRate) {
  // 34000 / (8 fs) is 17 kHz normalised to half the eightfold rate.
  warp = lowPassWarp(kCutoffHz * 2.0f / (sampleRate * static_cast<float>(kOversampling)));
  damping = kButterworthDamping;
}

void OversampledClipper::process(float& left, float& right, float drive, float level) {
  // Every section runs eight steps a frame from construction on and updates
  // every 128 steps: an update always falls on a frame's first step, so the
  // whole frame uses one set of coefficients.
  for (int i = 0; i < kOversampling; ++i) {
    if (coefficientsDue(counter)) coefficients = lowPassCoefficients(warp, damping);
  }
  const __m128 out = runStages(stages, PairCoefficients(coefficients), _mm_setr_ps(left, right, 0.0f, 0.0f),
                               _mm_set1_ps(drive), _mm_set1_ps(level));
  alignas(16) float lanes[4];
  _mm_store_ps(lanes, out);
  left = lanes[0];
  right = lanes[1];
}

}  // namespace hv::overdrive
