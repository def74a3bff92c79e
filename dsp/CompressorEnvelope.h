// Compressor gain from a detector level: the envelope follows the overshoot
// above the threshold in dB, and the gain takes (1 - slope) of it away.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "dsp/DynamicsEnvelope.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace hv {

// A level below which the overshoot above thresholdDb is certainly 0: the
// logarithm of any lower level, however the platform's log rounds, lies far
// enough below the threshold (see the margin below). 0 when no such level
// can be shown, so that every level takes the logarithm.
float quietLevelBelow(float thresholdDb);

struct CompressorEnvelope : DynamicsEnvelope {
  // thresholdDb in dB; slope = 1 / ratio (1: no compression); level a linear
  // amplitude. Multiplies both samples by the gain and returns it, for the
  // gain-reduction meters.
  float process(float& a, float& b, float thresholdDb, float slope, float level) {
    const float gain = gainOf(exponentAfter(overshoot(level, thresholdDb), slope));
    a = a * gain;
    b = b * gain;
    return gain;
  }

  // The same steps a run of frames at a time, for an owner that reads each
  // frame's level ahead: the logarithms of the levels first (takeLogs), then
  // for each frame in turn its overshoot (overshootFromLog) and its step
  // (exponentAfter), then the gains (gainOf). The library calls then run
  // back to back rather than between the other work of each frame.

  // The logarithm that the overshoot takes of each level, where the levels
  // are expected at thresholdDb; a level quiet at that threshold gets
  // kQuietLog instead.
  void takeLogs(const float* levels, float* logs, int count, float thresholdDb) {
    updateQuietLevel(thresholdDb);
    logsThresholdBits = quietThresholdBits;
    for (int i = 0; i < count; ++i) {
      logs[i] = isQuiet(levels[i]) ? kQuietLog : levelLog(levels[i]);
    }
  }
  // The overshoot of a level from its entry of takeLogs. A quiet entry
  // stands for 0 at the threshold the logs were taken for; at any other
  // threshold the level is looked at again.
  float overshootFromLog(float level, float log, float thresholdDb) {
    if (log == kQuietLog && std::bit_cast<uint32_t>(thresholdDb) != logsThresholdBits) {
      return overshoot(level, thresholdDb);
    }
    return overshootOf(log, thresholdDb);
  }
  // One envelope step toward an overshoot in dB; the exponent of the gain.
  float exponentAfter(float over, float slope) {
    follow(over + kEnvelopeOffset);
    return (env - kEnvelopeOffset) * (slope - 1.0f) * 0.115129255f;
  }
  // exp(0) is 1 exactly: at rest (no overshoot left) or at slope 1.
  static float gainOf(float exponent) { return exponent == 0.0f ? 1.0f : std::exp(exponent); }

  // Below 0 as the log of no level is: a level whose overshoot is 0.
  static constexpr float kQuietLog = -HUGE_VALF;

 private:
  static float levelLog(float level) { return std::log(level + kEnvelopeOffset); }
  static float overshootOf(float log, float thresholdDb) {
    const float over = log * 8.685889f - thresholdDb;
    return over < 0.0f ? 0.0f : over;
  }
  // Below the quiet level the logarithm would give an overshoot of 0. The
  // levels are compared by their bits, which order non-negative floats as
  // their values, and put a negative level or a NaN above any quiet level:
  // those take the logarithm.
  bool isQuiet(float level) const {
    return std::bit_cast<uint32_t>(level) < std::bit_cast<uint32_t>(quietLevel);
  }
  void updateQuietLevel(float thresholdDb) {
    const uint32_t thresholdBits = std::bit_cast<uint32_t>(thresholdDb);
    if (thresholdBits != quietThresholdBits) {
      quietThresholdBits = thresholdBits;
      quietLevel = quietLevelBelow(thresholdDb);
    }
  }
  float overshoot(float level, float thresholdDb) {
    updateQuietLevel(thresholdDb);
    return isQuiet(level) ? 0.0f : overshootOf(levelLog(level), thresholdDb);
  }
  // step() for an envelope without hold (holdSamples stays 0, so the hold
  // counter never counts): the coefficient is selected rather than branched
  // to, since on a busy signal attack and release alternate at random.
  void follow(float t) {
#if defined(__SSE2__)
    const __m128 rising = _mm_cmpgt_ss(_mm_set_ss(t), _mm_set_ss(env));
    const float coef = _mm_cvtss_f32(
        _mm_or_ps(_mm_and_ps(rising, _mm_set_ss(attackCoef)), _mm_andnot_ps(rising, _mm_set_ss(releaseCoef))));
#else
    const float coef = t > env ? attackCoef : releaseCoef;
#endif
    env = (env - t) * coef + t;
    if (!(std::fabs(env) <= FLT_MAX)) env = kEnvelopeOffset;
  }

  // The quiet level of the threshold with these bits. The first bits are a
  // NaN's, so the first threshold computes its level; a threshold with
  // exactly these bits would find 0, which leaves no level quiet.
  uint32_t quietThresholdBits = 0xffffffffu;
  float quietLevel = 0.0f;
  uint32_t logsThresholdBits = 0xffffffffu;  // the quiet threshold of the last takeLogs
};

}  // namespace hv
