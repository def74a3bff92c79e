// The host's tempo and time-signature denominator, as the tempo-synchronised
// rates and times need them (core/HostTempo.h asks the host).
#pragma once

#include <cstdint>

namespace hv {

struct HostTempo {
  float tempo = 120.0f;      // beats per minute
  int32_t denominator = 4;   // the time signature's lower number
};
static_assert(sizeof(HostTempo) == 8);

}  // namespace hv
