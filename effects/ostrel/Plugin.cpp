#include "effects/ostrel/Plugin.h"

#include "effects/ostrel/Window.h"

namespace hv::ostrel {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) {
  // Each instance draws its own noise, from the moment and its address.
  seedFromClock(source.noise.random, this);
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

}  // namespace hv::ostrel
