// The Compressor's audio path, one frame at a time. Laws and comparisons are
// single precision.
#include "effects/compressor/Plugin.h"

namespace hv::compressor {

void Plugin::beginBlock(int sampleFrames) {
  // Attack and release change at block edges only.
  compressorEnvelope.setTimes(units(kAttack), units(kRelease));
  KeyedPluginBase::beginBlock(sampleFrames);
}

void Plugin::prepareFrames(const float* left, const float* right, const float* auxLeft, const float* auxRight,
                           int count) {
  Prepared& p = prepared;
  for (int i = 0; i < count; ++i) {
    float l = left[i];
    float r = right[i];
    applyInputGain(l, r);
    // The side-chain bypasses the input gain; the main input is taken after it.
    p.listen[i] = detectorKey(l, r, auxLeft[i], auxRight[i], p.keyLeft[i], p.keyRight[i]);
    p.left[i] = l;
    p.right[i] = r;
    p.level[i] = louder(p.keyLeft[i], p.keyRight[i]);
  }
  // The logarithms expect the threshold where the last frame left it.
  compressorEnvelope.takeLogs(p.level, p.gain, count, smoothers[kSmoothThreshold].current);
  for (int i = 0; i < count; ++i) {
    const float threshold = smoothedUnits(kThresh, kSmoothThreshold);
    const float slope = smoothedUnits(kRatio, kSmoothSlope);
    const float over = compressorEnvelope.overshootFromLog(p.level[i], p.gain[i], threshold);
    p.gain[i] = compressorEnvelope.exponentAfter(over, slope);
  }
  for (int i = 0; i < count; ++i) p.gain[i] = CompressorEnvelope::gainOf(p.gain[i]);
}

void Plugin::processFrame(int frame, float& left, float& right) {
  const Prepared& p = prepared;
  const float dryLeft = left;
  const float dryRight = right;
  float l = p.left[frame];
  float r = p.right[frame];
  const float gain = p.gain[frame];
  const float compLeft = l * gain;
  const float compRight = r * gain;

  // Makeup acts on the compressed share only.
  const float makeup = smoothedUnits(kMakeup, kSmoothMakeup);
  const float mix = smoothedUnits(kMix, kSmoothMix);
  l = (1.0f - mix) * l + compLeft * (mix * makeup);
  r = (1.0f - mix) * r + compRight * (mix * makeup);

  meters.gatherGain(kMeterGain, gain);
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition(), kMeterOutLeft);

  // Listen replaces the output after its meters, also while bypassed.
  const bool listen = p.listen[frame];
  left = listen ? p.keyLeft[frame] : l;
  right = listen ? p.keyRight[frame] : r;
}

}  // namespace hv::compressor
