// The Equaliser's audio path, one frame at a time, in single precision.
#include "effects/equaliser/Plugin.h"

namespace hv::equaliser {

template <Param kFreq, Param kQ, Param kGain>
BandSettings Plugin::band(int freqSmoother, int gainSmoother) {
  return {.fn = smoothedHalfRateFraction(kFreq, freqSmoother),
          .shape = unitsOf<kParameters, kQ>(),
          .gain = smoothedUnits(kGain, gainSmoother)};
}

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  applyGain(left, right, kInput, kSmoothInputGain);

  // The low cut's glide runs while it is off too, so switching it on starts
  // from where the knob stands.
  const float loCutFn = smoothedHalfRateFraction(kLoCut, kSmoothLoCut);
  // Q, shape and the bell switches are read unsmoothed: a switch moves its
  // band to the other record on the next frame.
  const EqualiserFrame frame{
      .loCutOn = loCutRuns(v(kLoCut)),
      .loCutFn = loCutFn,
      .lowIsBell = isOnOf<kParameters, kLFPeakOn>(),
      .low = band<kLFFreq, kLFQ, kLFGain>(kSmoothLFFreq, kSmoothLFGain),
      .lowMid = band<kLMFFreq, kLMFQ, kLMFGain>(kSmoothLMFFreq, kSmoothLMFGain),
      .highMid = band<kHMFFreq, kHMFQ, kHMFGain>(kSmoothHMFFreq, kSmoothHMFGain),
      .highIsBell = isOnOf<kParameters, kHFPeakOn>(),
      .high = band<kHFFreq, kHFQ, kHFGain>(kSmoothHFFreq, kSmoothHFGain),
  };
  bands.process(left, right, frame);
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::equaliser
