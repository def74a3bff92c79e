// The keyed gate's block edges, shared by the Gate and the Expander; its
// frame is in KeyedGateFrame.h.
#include "effects/gate/Plugin.h"

namespace hv::gate {

void KeyedGate::beginBlock(int sampleFrames) {
  envelope.setTimes(units(controls.attack), units(controls.release));
  // Without a hold control the hold length stays 0 from construction.
  if (controls.hold >= 0) {
    envelope.holdSamples = units(controls.hold) * 0.001f * envelope.sampleRate;
  }
  KeyedPluginBase::beginBlock(sampleFrames);
}

}  // namespace hv::gate
