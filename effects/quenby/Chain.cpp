// The de-esser's audio path, one frame at a time. Laws and comparisons are
// single precision.
#include <array>

#include "dsp/DynamicsLaws.h"
#include "effects/quenby/Laws.h"
#include "effects/quenby/Plugin.h"

namespace hv::quenby {
void Plugin::beginBlock(int sampleFrames) {
  // Attack and release change at block edges only.
  envelope.setTimes(bandAttackMs(v(kAttack)), bandReleaseMs(v(kRelease)));
  MeteredPluginBase::beginBlock(sampleFrames);
}

void Plugin::processSample(float* left, float* right, float* auxLeft, float* auxRight,
                           int index) {
  const float dryLeft = *left;
  const float dryRight = *right;

  std::array<float, 6> bands = {dryLeft, dryRight, 0.0f, 0.0f, 0.0f, 0.0f};
  gainInput(bands[0], bands[1], kInput, kSmoothInputGain);

  // Either edge may be the higher one: the splitter sorts them.
  const float half = getSampleRate() * 0.5f;
  const float edgeA = smooth(kSmoothLowerEdge, lowEdgeHz(v(kFreqLo)) / half);
  const float edgeB = smooth(kSmoothUpperEdge, highEdgeHz(v(kFreqHi)) / half);
  splitter.setFrequencies(edgeA, edgeB);
  splitter.process(bands);
  auto& [lowLeft, lowRight, midLeft, midRight, highLeft, highRight] = bands;

  const float threshold = smooth(kSmoothThreshold, bandThresholdDb(v(kThresh)));
  const float slope = smooth(kSmoothSlope, compressorSlope(v(kAmount)));
  const float level = louder(midLeft, midRight);
  const float gain = envelope.process(midLeft, midRight, threshold, slope, level);

  float l = midLeft;
  float r = midRight;
  if (!(v(kListen) > 0.0f)) {
    l = midLeft + lowLeft + highLeft;
    r = midRight + lowRight + highRight;
  }

  meters.gatherGain(kMeterGain, gain);
  // The dry side is the input before the input gain.
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition(), kMeterOutLeft);

  *left = l;
  *right = r;
  MeteredPluginBase::processSample(left, right, auxLeft, auxRight, index);
}

}  // namespace hv::quenby
