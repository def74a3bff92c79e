#include "effects/gate/Plugin.h"

#include "effects/gate/Window.h"

namespace hv::gate {

KeyedGate::KeyedGate(audioMasterCallback audioMaster, const EffectInfo& info, const GateControls& controls)
    : KeyedPluginBase(audioMaster, info), controls(controls) {
  applySampleRate(getSampleRate());
}

Plugin::Plugin(audioMasterCallback audioMaster)
    : FrameLoop(audioMaster, kEffect, {.attack = kAttack, .release = kRelease, .hold = kHold, .ratio = -1}) {
  setEditor(new Editor(this));
}

}  // namespace hv::gate
