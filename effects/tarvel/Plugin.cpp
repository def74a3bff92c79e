/*
 * Builds the Tarvel plugin on the frame loop and attaches its editor.
 */
#include "effects/tarvel/Plugin.h"

#include "effects/tarvel/Window.h"

namespace hv::tarvel {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect, kStripIndices) {
  setEditor(new Editor(this));
}

}  // namespace hv::tarvel
