// The de-esser's audio path, one frame at a time. Laws and comparisons are
// single precision.
#include <array>

#include "effects/quenby/Plugin.h"

namespace hv::quenby {

void Plugin::beginBlock(int sampleFrames) {
  // Attack and release change at block edges only.
  envelope.setTimes(units(kAttack), units(kRelease));
  SmoothedPluginBase::beginBlock(sampleFrames);
}

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  std::array<float, 6> bands = {dryLeft, dryRight, 0.0f, 0.0f, 0.0f, 0.0f};
  gainInput(bands[0], bands[1], kInput, kSmoothInputGain);

  // Either edge may be the higher one: the splitter sorts them.
  const float edgeA = smoothedHalfRateFraction(kFreqLo, kSmoothLowerEdge);
  const float edgeB = smoothedHalfRateFraction(kFreqHi, kSmoothUpperEdge);
  splitter.setFrequencies(edgeA, edgeB);
  splitter.process(bands);
  auto& [lowLeft, lowRight, midLeft, midRight, highLeft, highRight] = bands;

  const float threshold = smoothedUnits(kThresh, kSmoothThreshold);
  const float slope = smoothedUnits(kAmount, kSmoothSlope);
  const float level = louder(midLeft, midRight);
  const float gain = envelope.process(midLeft, midRight, threshold, slope, level);

  float l = midLeft;
  float r = midRight;
  if (!isOnOf<kParameters, kListen>()) {
    l = midLeft + lowLeft + highLeft;
    r = midRight + lowRight + highRight;
  }
  meters.gatherGain(kMeterGain, gain);
  // The dry side is the input before the input gain.
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition(), kMeterOutLeft);
  left = l;
  right = r;
}

}  // namespace hv::quenby
