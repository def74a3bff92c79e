// The Reverb's audio path: the engine's per-block settings, then one frame
// at a time. Single precision.
#include "core/HostTempo.h"
#include "effects/reverb/Plugin.h"

namespace hv::reverb {

void Plugin::applySampleRate(float rate) {
  engine.sampleRate = rate;
  engine.reset();
}

void Plugin::beginBlock(int sampleFrames) {
  // The predelay, the room and the decay change at block edges only, where
  // the engine ramps towards them over the block.
  const HostTempo tempo = queryHostTempo(*this);
  engine.predelayMs = notePredelayMs(v(kPredelay), isOnOf<kParameters, kSync>(), tempo);
  engine.setRoomSize(v(kRoomsize));
  engine.decayInput = unitsOf<kParameters, kDamping>();
  engine.prepareBlock(sampleFrames);
  SmoothedPluginBase::beginBlock(sampleFrames);
}

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;

  const float lowCut = smoothedHalfRateFraction(kLowCut, kSmoothLowCut);
  const float highCut = smoothedHalfRateFraction(kHighCut, kSmoothHighCut);
  float l = left;
  float r = right;
  inputFilters.process(l, r, lowCut, highCut);

  engine.balance = smoothedUnits(kDensity, kSmoothDensity);
  engine.width = smoothedUnits(kWidth, kSmoothWidth) * 0.5f;
  engine.process(l, r);

  // A linear mix with the unfiltered input.
  const float m = smoothedUnits(kMix, kSmoothMix);
  l = (1.0f - m) * dryLeft + m * l;
  r = (1.0f - m) * dryRight + m * r;
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition());
  left = l;
  right = r;
}

}  // namespace hv::reverb
