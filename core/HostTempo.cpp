/*
 * Starts from the HostTempo defaults and overwrites the tempo and the denominator, each only when
 * its own time-info request returns a record holding a nonzero value.
 */
#include "core/HostTempo.h"

#include "vst/AudioEffectX.h"

namespace hv {

HostTempo queryHostTempo(AudioEffectX& effect) {
  HostTempo result;
  if (const VstTimeInfo* info = effect.getTimeInfo(kVstTempoValid)) {
    const float tempo = static_cast<float>(info->tempo);
    if (tempo != 0.0f) result.tempo = tempo;
  }
  if (const VstTimeInfo* info = effect.getTimeInfo(kVstTimeSigValid)) {
    if (info->timeSigDenominator != 0) result.denominator = info->timeSigDenominator;
  }
  return result;
}

}  // namespace hv
