/*
 * Builds the plugin and sets the carrier's sample rate at once, so its increment does not use the
 * 44100 default.
 */
#include "effects/trevasse/Plugin.h"

#include "effects/trevasse/Window.h"

namespace hv::trevasse {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) {
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

}  // namespace hv::trevasse
