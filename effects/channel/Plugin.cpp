/*
 * Constructs Channel on the frame loop, sets the limiter up for the host's rate and reports its
 * window as latency. A touched limiter knob switches the limiter on.
 */
#include "effects/channel/Plugin.h"

#include "effects/channel/Window.h"

namespace hv::channel {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect, kStripIndices) {
  Plugin::applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

void Plugin::applySampleRate(float rate) {
  StripPlugin::applySampleRate(rate);
  limiter.setSampleRate(rate);
  // Cleared because the cached Release coefficient depends on the rate.
  limiterRelease.clear();
  setInitialDelay(limiter.windowLength);
}

void Plugin::parameterTouched(int tag) {
  StripPlugin::parameterTouched(tag);
  if (tag >= kLMThresh && tag <= kLMClip) switchSectionOn(kLimitOn);
}

}  // namespace hv::channel
