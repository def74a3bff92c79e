/*
 * Builds the Compressor from kEffect, then sets the envelope's rate and the editor.
 */
#include "effects/compressor/Plugin.h"

#include "effects/compressor/Window.h"

namespace hv::compressor {

Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) {
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

}  // namespace hv::compressor
