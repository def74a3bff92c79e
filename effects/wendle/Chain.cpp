// The Wendle's audio path: the oscillator's pan of the pair, one frame at a
// time, in single precision.
#include "effects/wendle/Plugin.h"

#include <cstddef>

#include "core/HostTempo.h"
#include "effects/wendle/Panner.h"

namespace hv::wendle {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;
  const int32_t waveform = kLfoShapeWaveforms[static_cast<size_t>(positionOf<kParameters, kShape>())];
  const bool sync = isOnOf<kParameters, kSync>();
  const float h =
      osc.next(waveform, rateHz(v(kRate), sync, hostTempoWhileSynced(*this, sync)), smoothers[kSmoothOscillator]);
  pan(left, right, h, smoothedUnits(kWidth, kSmoothWidth));
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::wendle
