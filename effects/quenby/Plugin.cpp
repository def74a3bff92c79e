/*
 * Builds the plug-in from its effect record, gives the envelope the current rate and attaches the
 * editor.
 */
#include "effects/quenby/Plugin.h"

#include "effects/quenby/Window.h"

namespace hv::quenby {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) {
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

}  // namespace hv::quenby
