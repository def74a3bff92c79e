#include "effects/delay/Plugin.h"

#include "effects/delay/Window.h"

namespace hv::delay {

// The lines already hold six seconds at the base's 44.1 kHz.
Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) { setEditor(new Editor(this)); }

}  // namespace hv::delay
