/*
 * Constructs the Yarrowen effect from kEffect and gives it its editor.
 */
#include "effects/yarrowen/Plugin.h"

#include "effects/yarrowen/Window.h"

namespace hv::yarrowen {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) { setEditor(new Editor(this)); }

}  // namespace hv::yarrowen
