// Asks the host for its tempo and time-signature denominator, as the
// tempo-synchronised rates and times of the signal blocks need them.
#pragma once

#include "dsp/HostTempo.h"

class AudioEffectX;

namespace hv {

// Two time-info requests to the host (tempo, then time signature). A host
// that gives no record, or 0, yields 120 BPM and 4; any other value is used
// as it stands, whatever the record's flags say.
HostTempo queryHostTempo(AudioEffectX& effect);

// The host's tempo while `synced` (the switch that lets the tempo reach the
// output is on), else the defaults without asking: the free rates and times
// never read the tempo, and an effect that asks on every frame would cost
// the host two requests per frame for nothing. The caller reads the switch
// on the frame itself, so the frame that turns it on asks at once.
inline HostTempo hostTempoWhileSynced(AudioEffectX& effect, bool synced) {
  return synced ? queryHostTempo(effect) : HostTempo{};
}

}  // namespace hv
