#include "effects/limiter/Plugin.h"

#include "effects/limiter/Editor.h"

namespace hv::limiter {

Plugin::Plugin(audioMasterCallback audioMaster)
    : MeteredPluginBase(audioMaster, limiterInfo(), {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}) {
  setParameterTable({limiterParameters(), kNumParams});
  // The look-ahead, its latency and every coefficient are those of 44.1 kHz
  // until the host's first setSampleRate: never the whole ring.
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

void Plugin::applySampleRate(float rate) {
  limiter.setSampleRate(rate);
  setInitialDelay(limiter.windowLength);
  for (ParamSmoother& smoother : smoothers) smoother.setSampleRate(rate);
}

void Plugin::setSampleRate(float rate) {
  MeteredPluginBase::setSampleRate(rate);
  applySampleRate(rate);
}

void Plugin::refreshParameters() {
  MeteredPluginBase::refreshParameters();
  // Re-sent values arrive without a glide; the bypass fade keeps fading.
  for (int k = kSmoothInputGain; k < kNumSmoothers; ++k) smoothers[k].jump = 1.0f;
}

}  // namespace hv::limiter
