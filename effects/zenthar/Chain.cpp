// Zenthar's audio path, one frame at a time, in single precision.
#include <cstddef>

#include "core/HostTempo.h"
#include "effects/zenthar/Plugin.h"

namespace hv::zenthar {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  // While synced the tempo is asked for on every frame, so a tempo change
  // reaches the sweep at once.
  const bool sync = isOnOf<kParameters, kSync>();
  const float rateHz = LfoRate(v(kRate), sync, hostTempoWhileSynced(*this, sync));
  const int32_t waveform = kLfoShapeWaveforms[static_cast<size_t>(positionOf<kParameters, kShape>())];
  const float fraction = sweep.next(waveform, rateHz, unitsOf<kParameters, kDepth>(), unitsOf<kParameters, kCut>(),
                                    getSampleRate());
  // Both filter types glide on the same two smoothers, so a change of type
  // continues the glide where it was.
  const float res = smoothedUnits(kRes, kSmoothResonance);
  const float cutoff = smooth(kSmoothCutoff, fraction);
  filters.process(left, right, static_cast<FilterType>(positionOf<kParameters, kType>()), cutoff, res);
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::zenthar
