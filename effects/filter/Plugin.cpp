/*
 * Builds the Filter and attaches its editor.
 */
#include "effects/filter/Plugin.h"

#include "effects/filter/Window.h"

namespace hv::filter {

// The base gets the Filter's identity and parameter table.
Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) { setEditor(new Editor(this)); }

}  // namespace hv::filter
