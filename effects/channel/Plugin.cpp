#include "effects/channel/Plugin.h"

#include "effects/channel/Editor.h"

namespace hv::channel {

Plugin::Plugin(audioMasterCallback audioMaster)
    : StripPlugin(audioMaster, channelInfo(), {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f},
                  {channelParameters(), kNumParams}, kStripIndices) {
  applyLimiterRate(getSampleRate());
  setEditor(new Editor(this));
}

void Plugin::applyLimiterRate(float rate) {
  limiter.setSampleRate(rate);
  setInitialDelay(limiter.windowLength);
  for (ParamSmoother& smoother : limiterSmoothers) smoother.setSampleRate(rate);
}

void Plugin::setSampleRate(float rate) {
  StripPlugin::setSampleRate(rate);
  applyLimiterRate(rate);
}

void Plugin::refreshParameters() {
  StripPlugin::refreshParameters();
  for (ParamSmoother& smoother : limiterSmoothers) smoother.jump = 1.0f;
}

void Plugin::parameterTouched(int tag) {
  StripPlugin::parameterTouched(tag);
  if (tag >= kLMThresh && tag <= kLMClip) switchSectionOn(kLimitOn);
}

}  // namespace hv::channel
