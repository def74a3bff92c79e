/*
 * Builds the Gate and attaches its editor.
 */
#include "effects/gate/Plugin.h"

#include "effects/gate/Window.h"

namespace hv::gate {

Plugin::Plugin(audioMasterCallback audioMaster)
    : FrameLoop(audioMaster, kEffect, {.attack = kAttack, .release = kRelease, .hold = kHold, .ratio = -1}) {
  setEditor(new Editor(this));
}

}  // namespace hv::gate
