#include "effects/ulvane/Plugin.h"

#include "effects/ulvane/Window.h"

namespace hv::ulvane {

// The lines already hold six seconds at the base's 44.1 kHz.
Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) { setEditor(new Editor(this)); }

}  // namespace hv::ulvane
