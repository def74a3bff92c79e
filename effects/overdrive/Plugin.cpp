/*
 * Builds the Overdrive with its clipper tuned to the host's current rate, and attaches its editor.
 */
#include "effects/overdrive/Plugin.h"

#include "effects/overdrive/Window.h"

namespace hv::overdrive {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) {
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

}  // namespace hv::overdrive
