// The Compressor's audio path, one frame at a time. Laws and comparisons are
// single precision.
#include "effects/compressor/Plugin.h"

namespace hv::compressor {

void Plugin::beginBlock(int sampleFrames) {
  // Attack and release change at block edges only.
  compressorEnvelope.setTimes(units(kAttack), units(kRelease));
  KeyedPluginBase::beginBlock(sampleFrames);
}

void Plugin::processFrame(float& left, float& right, float auxLeft, float auxRight) {
  const float dryLeft = left;
  const float dryRight = right;
  float l = dryLeft;
  float r = dryRight;
  applyInputGain(l, r);

  // The side-chain bypasses the input gain; the main input is taken after it.
  float detLeft;
  float detRight;
  const bool listen = detectorKey(l, r, auxLeft, auxRight, detLeft, detRight);

  float compLeft = l;
  float compRight = r;
  const float threshold = smoothedUnits(kThresh, kSmoothThreshold);
  const float slope = smoothedUnits(kRatio, kSmoothSlope);
  const float level = louder(detLeft, detRight);
  const float gain = compressorEnvelope.process(compLeft, compRight, threshold, slope, level);

  // Makeup acts on the compressed share only.
  const float makeup = smoothedUnits(kMakeup, kSmoothMakeup);
  const float mix = smoothedUnits(kMix, kSmoothMix);
  l = (1.0f - mix) * l + compLeft * (mix * makeup);
  r = (1.0f - mix) * r + compRight * (mix * makeup);

  meters.gatherGain(kMeterGain, gain);
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition(), kMeterOutLeft);

  // Listen replaces the output after its meters, also while bypassed.
  left = listen ? detLeft : l;
  right = listen ? detRight : r;
}

}  // namespace hv::compressor
