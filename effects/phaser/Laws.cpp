/*
 * Both chains' sweep rates come from one law; the left reads a scaled value, so it sweeps slower.
 */
#include "effects/phaser/Laws.h"

#include "dsp/TempoSync.h"

namespace hv::phaser {
namespace {

float sweepRateHz(float held, bool sync, HostTempo tempo) {
  // Free, a held 0 gives 0.01 Hz and 1 gives 10 Hz; synced, the held value goes to LfoRate with
  // the host tempo.
  return sync ? LfoRate(held, true, tempo) : held * held * 9.99f + 0.01f;
}

}  // namespace

float rateHz(float v, bool sync, HostTempo tempo) {
  return sweepRateHz(heldUnit(v, kDefaultRate), sync, tempo);
}

float leftRateHz(float v, bool sync, HostTempo tempo) {
  // Scaled after holding, so a NaN reads as 0.9 times the default.
  return sweepRateHz(0.9f * heldUnit(v, kDefaultRate), sync, tempo);
}

}  // namespace hv::phaser
