/*
 * Builds the Equaliser from its effect info and attaches its editor.
 */
#include "effects/equaliser/Plugin.h"

#include "effects/equaliser/Window.h"

namespace hv::equaliser {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) { setEditor(new Editor(this)); }

}  // namespace hv::equaliser
