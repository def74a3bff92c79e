// The Ulvane's audio path, one frame at a time. Single precision but for the
// line length.
#include "core/HostTempo.h"
#include "effects/ulvane/Plugin.h"

namespace hv::ulvane {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;

  // The tempo may change within a block: while synced it is asked for on
  // every frame.
  const bool sync = isOnOf<kParameters, kSync>();
  const double delayMs = timeMs(v(kTime), sync, hostTempoWhileSynced(*this, sync));
  const float feedback = smoothedUnits(kFeedback, kSmoothFeedback);

  const float lowCut = smoothedHalfRateFraction(kCutHP, kSmoothLowCut);
  const float highCut = smoothedHalfRateFraction(kCutLP, kSmoothHighCut);
  float echoA = 0.0f;
  float echoB = 0.0f;
  echo.process(dryLeft, dryRight, delayMs, feedback, lowCut, highCut, echoA, echoB);

  float l = 0.0f;
  float r = 0.0f;
  placeEchoes(echoA, echoB, smoothedUnits(kWidth, kSmoothWidth), l, r);
  mix.apply(l, r, dryLeft, dryRight, smoothedUnits(kMix, kSmoothMix));
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition());
  left = l;
  right = r;
}

}  // namespace hv::ulvane
