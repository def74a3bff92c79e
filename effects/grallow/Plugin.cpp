/*
 * Builds the Grallow plugin with its editor and resets the crusher's hold on parameter refresh.
 */
#include "effects/grallow/Plugin.h"

#include "effects/grallow/Window.h"

namespace hv::grallow {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) {
  // Gives the crusher the current rate at once, before the host sets one.
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

void Plugin::refreshParameters() {
  FrameLoop::refreshParameters();
  // Runs after the base refresh.
  crusher.hold.clear();
}

}  // namespace hv::grallow
