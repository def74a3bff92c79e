#include "effects/equaliser/Bands.h"

#include "dsp/FilterWarp.h"

namespace hv::equaliser {
namespace {

template <typename Band>
void runPair(std::array<Band, 2>& pair, float& left, float& right, const BandSettings& band) {
  left = pair[0].process(left, band.fn, band.shape, band.gain);
  right = pair[1].process(right, band.fn, band.shape, band.gain);
}

}  // namespace

void EqualiserBands::process(float& left, float& right, const EqualiserFrame& frame) {
  if (frame.loCutOn) {
    // The sections read the warp only when they update their coefficients,
    // and the two run in step: the tangent is needed on those frames alone.
    if (loCut[0].counter == 0) {
      const float w = highPassWarp(frame.loCutFn);
      for (HighPassFilter& section : loCut) {
        section.warp = w;
        section.damping = kButterworthDamping;
      }
    }
    left = loCut[0].process(left);
    right = loCut[1].process(right);
  }
  if (!bandIsFlat(frame.low.gain)) {
    if (frame.lowIsBell)
      runPair(lowBell, left, right, frame.low);
    else
      runPair(lowShelf, left, right, frame.low);
  }
  if (!bandIsFlat(frame.lowMid.gain)) runPair(lowMidBell, left, right, frame.lowMid);
  if (!bandIsFlat(frame.highMid.gain)) runPair(highMidBell, left, right, frame.highMid);
  if (!bandIsFlat(frame.high.gain)) {
    if (frame.highIsBell)
      runPair(highBell, left, right, frame.high);
    else
      runPair(highShelf, left, right, frame.high);
  }
}

}  // namespace hv::equaliser
