/*
 * Passes the shared block settings and each frame's values to the left and right all-pass chains,
 * which keep separate rates and states.
 */
#include "effects/phaser/StereoChains.h"

#include <initializer_list>

namespace hv::phaser {

void StereoChains::reset(float sampleRate) {
  left.reset(sampleRate);
  right.reset(sampleRate);
}

void StereoChains::restartSweeps() {
  // Only the sweep position moves; the states, bounds and directions stay.
  left.sweep = left.lowerBound;
  right.sweep = right.lowerBound;
}

void StereoChains::beginBlock(const SweepSettings& settings) {
  left.rate = settings.leftRateHz;
  right.rate = settings.rightRateHz;
  // updateSweep runs after the new stage count and range are stored, because it derives the bounds
  // and multiplier from them.
  for (AllPassChain* chain : {&left, &right}) {
    chain->stages = settings.stages;
    chain->rangeFactor = settings.rangeFactor;
    chain->updateSweep();
  }
}

void StereoChains::process(float& l, float& r, float feedback, float depth) {
  // A feedback of 1 gives a loop gain of 0.95.
  const float loopGain = feedback * kFeedbackScale;
  for (AllPassChain* chain : {&left, &right}) {
    chain->depth = depth;
    chain->feedback = loopGain;
  }
  l = left.process(l);
  r = right.process(r);
}

}  // namespace hv::phaser
