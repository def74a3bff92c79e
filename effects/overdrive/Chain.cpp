/*
 * Runs one overdrive frame: smoothed drive and level go through the oversampled clipper, then the
 * result fades toward the saved dry input by the bypass position.
 */
#include "effects/overdrive/Plugin.h"

namespace hv::overdrive {

void Plugin::processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
  // The dry copies come first because the clipper overwrites left and right in place.
  const float dryLeft = left;
  const float dryRight = right;
  const float drive = smoothedUnits(kDrive, kSmoothDrive);
  const float level = smoothedUnits(kLevel, kSmoothLevel);
  clipper.process(left, right, drive, level);
  fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
}

}  // namespace hv::overdrive
