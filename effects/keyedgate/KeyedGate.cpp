// The keyed gate's construction and block edges; its frame is in
// KeyedGateFrame.h.
#include "effects/keyedgate/KeyedGate.h"

namespace hv::keyedgate {

KeyedGate::KeyedGate(audioMasterCallback audioMaster, const EffectInfo& info, const GateControls& controls)
    : KeyedPluginBase(audioMaster, info), controls(controls) {
  applySampleRate(getSampleRate());
}

void KeyedGate::beginBlock(int sampleFrames) {
  envelope.setTimes(units(controls.attack), units(controls.release));
  // Without a hold control the hold length stays 0 from construction.
  if (controls.hold >= 0) {
    envelope.holdSamples = units(controls.hold) * 0.001f * envelope.sampleRate;
  }
  KeyedPluginBase::beginBlock(sampleFrames);
}

}  // namespace hv::keyedgate
