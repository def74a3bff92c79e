/*
 * Turns the stored Rate value into hertz, either free or following the tempo.
 */
#include "effects/flanger/Laws.h"

#include "dsp/TempoSync.h"

namespace hv::flanger {

float rateHz(float v, bool sync, HostTempo tempo) {
  const float held = heldUnit(v, kDefaultRate);
  // In free mode the default 0.141776 gives 0.0201 * 19.9 + 0.1, which is about 0.50 Hz.
  return sync ? LfoRate(held, true, tempo) : held * held * 19.9f + 0.1f;
}

}  // namespace hv::flanger
