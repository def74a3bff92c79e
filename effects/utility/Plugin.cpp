/*
 * Builds the Utility from its effect table and attaches its editor.
 */
#include "effects/utility/Plugin.h"

#include "effects/utility/Window.h"

namespace hv::utility {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) { setEditor(new Editor(this)); }

}  // namespace hv::utility
