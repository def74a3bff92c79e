/*
 * Maps Zenthar's stored values to filter types, state-variable modes, LFO rates and cut-off
 * fractions.
 */
#include "effects/zenthar/Laws.h"

#include "dsp/CutoffFraction.h"
#include "dsp/StateVariableFilter.h"
#include "dsp/TempoSync.h"

namespace hv::zenthar {

// NaN fails every test and lands on Notch; 0.5 gives HighPass.
FilterType filterType(float v) {
  if (v < 0.2f) return FilterType::kLowPass24;
  if (v < 0.4f) return FilterType::kLowPass12;
  if (v < 0.6f) return FilterType::kHighPass;
  if (v < 0.8f) return FilterType::kBandPass;
  return FilterType::kNotch;
}

int32_t stateVariableMode(FilterType type) {
  switch (type) {
    case FilterType::kHighPass:
      return kSvfHighPass;
    case FilterType::kBandPass:
      return kSvfBandPass;
    case FilterType::kNotch:
      return kSvfNotch;
    default:
      return kSvfLowPass;
  }
}

// Rate is held to 0..1, with NaN read as 0, before LfoRate.
float lfoRateHz(float v, bool sync, HostTempo tempo) {
  return LfoRate(heldUnit(v, 0.0f), sync, tempo);
}

// Cubic law: f = 0.5 gives 0.125 * 19980 + 20 = 2517.5 Hz, which at 44100 Hz is a fraction near
// 0.057.
float cutoffFraction(float f, float sampleRate) {
  return limitCutoffFraction((f * f * f * 19980.0f + 20.0f) / sampleRate);
}

}  // namespace hv::zenthar
