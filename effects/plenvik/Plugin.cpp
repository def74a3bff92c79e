/*
 * Builds Plenvik and attaches its editor window.
 */
#include "effects/plenvik/Plugin.h"

#include "effects/plenvik/Window.h"

namespace hv::plenvik {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) { setEditor(new Editor(this)); }

}  // namespace hv::plenvik
