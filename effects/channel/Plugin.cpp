#include "effects/channel/Plugin.h"

#include "effects/channel/Editor.h"

namespace hv::channel {

Plugin::Plugin(audioMasterCallback audioMaster)
    : StripPlugin(audioMaster, channelInfo(), {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f},
                  {channelParameters(), kNumParams}, kStripIndices) {
  Plugin::applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

void Plugin::applySampleRate(float rate) {
  StripPlugin::applySampleRate(rate);
  limiter.setSampleRate(rate);
  setInitialDelay(limiter.windowLength);
}

void Plugin::parameterTouched(int tag) {
  StripPlugin::parameterTouched(tag);
  if (tag >= kLMThresh && tag <= kLMClip) switchSectionOn(kLimitOn);
}

}  // namespace hv::channel
