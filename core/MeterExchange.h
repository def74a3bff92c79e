// Peak and gain-reduction values handed from the audio thread to the
// editor. The audio code gathers into `meterPeaks` during a block and
// publishes at its end; the editor's idle reads and resets the published
// values. A published peak keeps growing across blocks until it is read.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "core/EffectInfo.h"
#include "core/Relaxed.h"

namespace hv {

class MeterExchange {
 public:
  static constexpr int kMeters = 6;

  // Each meter rests at its kind's rest value; meters beyond the table rest at 0.
  explicit MeterExchange(std::span<const MeterKind> kinds);

  // Start of a block: gathering continues from the published values.
  void latch();
  // Level meter k takes sample x; gain-reduction meter k takes gain g.
  void gatherLevel(int k, float x) { meterPeaks[k] = std::max(meterPeaks[k], std::fabs(x)); }
  void gatherGain(int k, float g) { meterPeaks[k] = std::min(meterPeaks[k], g); }
  // End of a block.
  void publish();
  // Read and reset; `bypassed` reads the rest value. 0 outside 0..5.
  float read(int index, bool bypassed);
  // Published values back to rest.
  void reset();

  float published(int index) const { return meterValues[index]; }
  float rest(int index) const { return meterRestValues[index]; }

 private:
  Relaxed<float> meterValues[kMeters];
  float meterPeaks[kMeters];
  float meterRestValues[kMeters];
};

}  // namespace hv
