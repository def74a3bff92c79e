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

}  // namespace hv
