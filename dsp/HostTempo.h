// The host's tempo and time-signature denominator, as the tempo-synchronised
// rates and times need them.
#pragma once

#include <cstdint>

class AudioEffectX;

namespace hv {

struct HostTempo {
  float tempo = 120.0f;      // beats per minute
  int32_t denominator = 4;   // the time signature's lower number
};
static_assert(sizeof(HostTempo) == 8);

// Two time-info requests to the host (tempo, then time signature). A host
// that gives no record, or 0, yields 120 BPM and 4; any other value is used
// as it stands, whatever the record's flags say.
HostTempo queryHostTempo(AudioEffectX& effect);

}  // namespace hv
