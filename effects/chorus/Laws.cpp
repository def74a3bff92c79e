/*
 * Reads the stored rate held to 0..1, a NaN as the default, before the shared LFO law.
 */
#include "effects/chorus/Laws.h"

#include "dsp/TempoSync.h"

namespace hv::chorus {

float rateHz(float v, bool sync, HostTempo tempo) {
  return LfoRate(heldUnit(v, kDefaultRate), sync, tempo);
}

}  // namespace hv::chorus
