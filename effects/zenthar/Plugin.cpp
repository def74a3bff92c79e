/*
 * Constructs the Zenthar auto filter from kEffect and gives it its editor.
 */
#include "effects/zenthar/Plugin.h"

#include "effects/zenthar/Window.h"

namespace hv::zenthar {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) { setEditor(new Editor(this)); }

}  // namespace hv::zenthar
