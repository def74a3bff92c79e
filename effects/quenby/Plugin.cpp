#include "effects/quenby/Plugin.h"

#include "effects/quenby/Editor.h"

namespace hv::quenby {

Plugin::Plugin(audioMasterCallback audioMaster)
    : SmoothedPluginBase(audioMaster, quenbyInfo(), {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},
                         {quenbyParameters(), kNumParams}) {
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

}  // namespace hv::quenby
