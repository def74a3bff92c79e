// The Ulvane's audio path, one frame at a time. Single precision but for the
// line length.
#include "core/HostTempo.h"
#include "effects/ulvane/Plugin.h"

namespace hv::ulvane {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  const float dryLeft = left;
  const float dryRight = right;

  // The tempo may change within a block: it is asked for on every frame.
  const HostTempo tempo = queryHostTempo(*this);
  const double delayMs = timeMs(v(kTime), isOnOf<kParameters, kSync>(), tempo);
  const float feedback = smooth(kSmoothFeedback, unitsOf<kParameters, kFeedback>());

  const float half = getSampleRate() * 0.5f;
  const float lowCut = smooth(kSmoothLowCut, unitsOf<kParameters, kCutHP>() / half);
  const float highCut = smooth(kSmoothHighCut, unitsOf<kParameters, kCutLP>() / half);
  float echoA = 0.0f;
  float echoB = 0.0f;
  echo.process(dryLeft, dryRight, delayMs, feedback, lowCut, highCut, echoA, echoB);

  float l = 0.0f;
  float r = 0.0f;
  placeEchoes(echoA, echoB, smooth(kSmoothWidth, unitsOf<kParameters, kWidth>()), l, r);
  mix.apply(l, r, dryLeft, dryRight, smooth(kSmoothMix, unitsOf<kParameters, kMix>()));
  fadeToDry(l, r, dryLeft, dryRight, bypassPosition());
  left = l;
  right = r;
}

}  // namespace hv::ulvane
