// noteDelayMs for a time that the delays work out on every frame, since the
// host's tempo may change at any frame, but that rarely changes: the note
// table is searched again only when the value, Sync or the tempo change.
// The results are exactly noteDelayMs's.
#pragma once

#include <bit>
#include <cstdint>

#include "dsp/HostTempo.h"
#include "dsp/TempoSync.h"

namespace hv {

struct MemoizedNoteDelay {
  uint32_t valueBits = 0;
  bool sync = false;
  HostTempo tempo{};
  float ms = 0.0f;
  bool holdsResult = false;

  float operator()(float value, bool newSync, HostTempo newTempo) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    if (!holdsResult || bits != valueBits || newSync != sync ||
        std::bit_cast<uint32_t>(newTempo.tempo) != std::bit_cast<uint32_t>(tempo.tempo) ||
        newTempo.denominator != tempo.denominator) {
      valueBits = bits;
      sync = newSync;
      tempo = newTempo;
      ms = noteDelayMs(value, newSync, newTempo);
      holdsResult = true;
    }
    return ms;
  }
};

}  // namespace hv
