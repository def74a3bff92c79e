#include "effects/limiter/Plugin.h"

#include "effects/limiter/Window.h"

namespace hv::limiter {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) {
  // The look-ahead, its latency and every coefficient are those of 44.1 kHz
  // until the host's first setSampleRate: never the whole ring.
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

void Plugin::applySampleRate(float rate) {
  limiter.setSampleRate(rate);
  setInitialDelay(limiter.windowLength);
}

}  // namespace hv::limiter
