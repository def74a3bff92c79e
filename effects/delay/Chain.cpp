// The Delay's audio path, one frame at a time. Single precision but for the
// line lengths.
#include "core/HostTempo.h"
#include "dsp/StereoWidth.h"
#include "effects/delay/Plugin.h"

namespace hv::delay {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;

  // The tempo may change within a block: while synced it is asked for on
  // every frame.
  const bool sync = isOnOf<kParameters, kSync>();
  const HostTempo tempo = hostTempoWhileSynced(*this, sync);
  const LineSettings lines = linkedLines(leftTimeMs(v(kLTime), sync, tempo), v(kLFBack),
                                         rightTimeMs(v(kRTime), sync, tempo), v(kRFBack), isOnOf<kParameters, kLink>());

  const float lowCut = smoothedHalfRateFraction(kCutHP, kSmoothLowCut);
  const float highCut = smoothedHalfRateFraction(kCutLP, kSmoothHighCut);
  float l = 0.0f;
  float r = 0.0f;
  echo.process(dryLeft, dryRight, lines, lowCut, highCut, l, r);

  applyWidth(l, r, smoothedUnits(kWidth, kSmoothWidth));
  mix.apply(l, r, dryLeft, dryRight, smoothedUnits(kMix, kSmoothMix));
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition());
  left = l;
  right = r;
}

}  // namespace hv::delay
