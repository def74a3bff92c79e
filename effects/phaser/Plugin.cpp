/*
 * Builds the Phaser, hands its chains Rate, Range and Stages once per block, and runs each frame
 * through the chains before the bypass crossfade.
 */
#include "effects/phaser/Plugin.h"

#include "core/HostTempo.h"
#include "effects/phaser/Window.h"

namespace hv::phaser {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) {
  // Sets both chains for the host's current rate before any sample-rate call arrives.
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

void Plugin::beginBlock(int sampleFrames) {
  // The left chain gets 0.9 times the Rate value, so its sweep runs slower than the right's.
  const HostTempo tempo = queryHostTempo(*this);
  const bool sync = isOnOf<kParameters, kSync>();
  const float rate = v(kRate);
  chains.beginBlock({.leftRateHz = sweepRateHz(kLeftRateScale * rate, sync, tempo),
                     .rightRateHz = sweepRateHz(rate, sync, tempo),
                     .stages = stageCount(v(kStages)),
                     .rangeFactor = unitsOf<kParameters, kRange>()});
  SmoothedPluginBase::beginBlock(sampleFrames);
}

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  // The dry frame is kept for the crossfade, because the chains overwrite left and right in place.
  const float dryLeft = left;
  const float dryRight = right;
  chains.process(left, right, smoothedUnits(kFeedback, kSmoothFeedback),
                 smoothedUnits(kDepth, kSmoothDepth));
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::phaser
