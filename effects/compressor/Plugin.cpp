#include "effects/compressor/Plugin.h"

#include "effects/compressor/Editor.h"

namespace hv::compressor {

Plugin::Plugin(audioMasterCallback audioMaster)
    : KeyedPluginBase(audioMaster, compressorInfo(), {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},
                      {compressorParameters(), kNumParams}) {
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

}  // namespace hv::compressor
