/*
 * Builds the Expander on the keyed gate and attaches its editor.
 */
#include "effects/expander/Plugin.h"

#include "effects/expander/Window.h"

namespace hv::expander {

// A hold of -1 leaves the gate without hold.
Plugin::Plugin(audioMasterCallback audioMaster)
    : FrameLoop(audioMaster, kEffect, {.attack = kAttack, .release = kRelease, .hold = -1, .ratio = kRatio}) {
  setEditor(new Editor(this));
}

}  // namespace hv::expander
