// Kelvor's per-channel tilt section: a one-pole low-pass at 1.4 times the
// pivot splits the signal into its low part and the rest, which are scaled by
// 2^(dB / 6) and 2^(-dB / 6). At t = 1 the lows gain a factor 4 (+12 dB); the
// highs fall towards 0.25, but the low-pass has no zero at half the sample
// rate and keeps some of the signal there, so the top of the audio band is
// cut by only about 6 dB at 44.1 kHz.
#pragma once

#include "dsp/MemoizedLaw.h"

namespace hv::kelvor {

struct TiltFilter {
  float sampleRate = 44100.0f;
  // Decibels at t = 1; 0 until the owner's setSampleRate writes 12.
  float rangeDb = 0.0f;
  // The one-pole's coefficients, from the pivot on every call.
  float b0 = 0.0f;
  float b1 = 0.0f;
  float lowState = 0.0f;
  // exp(+-dB / 8.65617), taken again only when the tilt moves.
  MemoizedLaw lowGain;
  MemoizedLaw highGain;

  // What one call computes from the pivot and the tilt before it filters:
  // the same for both channels of a frame.
  struct Mix {
    float b0;
    float b1;
    float lowFactor;
    float highFactor;
  };
  Mix mix(float fc, float t);
  // One sample with a mix of this section's rate and range.
  float apply(float x, const Mix& m);

  // fc: the pivot as a fraction of the full sample rate; t: -1..1.
  float process(float x, float fc, float t) { return apply(x, mix(fc, t)); }
};

}  // namespace hv::kelvor
