#include "effects/reverb/Plugin.h"

#include "effects/reverb/Window.h"

namespace hv::reverb {

// The engine was set up for 44.1 kHz when it was built, as the base's rate.
Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) { setEditor(new Editor(this)); }

void Plugin::applySampleRate(float rate) {
  engine.sampleRate = rate;
  engine.reset();
}

}  // namespace hv::reverb
