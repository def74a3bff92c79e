/*
 * Builds the Flanger and runs its frame: it computes the rate, smooths every control, sweeps the
 * delay lines and then applies the bypass crossfade.
 */
#include "effects/flanger/Plugin.h"

#include "core/HostTempo.h"
#include "effects/flanger/Window.h"

namespace hv::flanger {

// The longest centre delay, 10 ms, goes to the base together with the effect table.
Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect, kMaxDelayMs) {
  setEditor(new Editor(this));
}

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  // The dry pair is kept here because lines.process overwrites left and right in place.
  const float dryLeft = left;
  const float dryRight = right;
  const bool sync = isOnOf<kParameters, kSync>();
  // The rate is worked out in hertz before smoothing, so the glide happens in hertz even when
  // synced.
  const float rate = rateHz(v(kRate), sync, hostTempoWhileSynced(*this, sync));
  lines.process(left, right,
                {.delayMs = smoothedUnits(kDelay, kSmoothDelay),
                 .rateHz = smooth(kSmoothRate, rate),
                 .range = smoothedUnits(kRange, kSmoothRange),
                 .feedbackGain = smoothedUnits(kFeedback, kSmoothFeedback) * kFeedbackScale,
                 .mix = smoothedUnits(kDepth, kSmoothDepth)});
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::flanger
