/*
 * Runs the equaliser bands per sample: shelves and bell redesign from one tangent when a counter
 * falls due, step their biquad histories, and add the filtered part, scaled by the band gain, to
 * the dry input.
 */
#include "dsp/EqBandFilter.h"

#include "dsp/Flush.h"

namespace hv {
namespace {

double runSection(const SectionCoefficients& c, SectionHistory& s, double x) {
  const double y = sectionOutput(c, x, s.x1, s.x2, s.y1, s.y2);
  // Not finite: the whole history is cleared, as in CutFilter.
  if (!isFiniteValue(y)) {
    s = {};
    return y;
  }
  s.x2 = flushed(s.x1);
  s.x1 = flushed(x);
  s.y2 = flushed(s.y1);
  s.y1 = flushed(y);
  return y;
}

}  // namespace

BandOutputs runBandSection(const SectionCoefficients& highPass, const SectionCoefficients& lowPass,
                           BandSectionHistory& s, double x) {
  // Both halves read the same input history, so it moves on only after both outputs exist.
  const double high = sectionOutput(highPass, x, s.x1, s.x2, s.highY1, s.highY2);
  const double low = sectionOutput(lowPass, x, s.x1, s.x2, s.lowY1, s.lowY2);
  // The halves share their input history, so they start afresh together.
  if (!isFiniteValue(high) || !isFiniteValue(low)) {
    s = {};
    return {low, high};
  }
  s.x2 = flushed(s.x1);
  s.x1 = flushed(x);
  s.highY2 = flushed(s.highY1);
  s.highY1 = flushed(high);
  s.lowY2 = flushed(s.lowY1);
  s.lowY1 = flushed(low);
  return {low, high};
}

template <SectionCoefficients (*Corner)(float w, float damping)>
float ShelfFilter<Corner>::process(float x, float fn, float shape, float gain) {
  // h is 0 at shape 1 and 0.5 at shape 0: the share of band output added to the shelf.
  const float h = 0.5f - 0.5f * shape;
  const float g = eqBandGain(gain);
  const bool cornerDue = coefficientsDue(cornerCounter);
  const bool bandDue = coefficientsDue(bandCounter);
  if (cornerDue || bandDue) {
    // One tangent serves whichever designs are due; the low-pass halves take its reciprocal, as
    // lowPassWarp does.
    const float w = highPassWarp(fn);
    if (cornerDue) corner = Corner(w, cornerDamping);
    if (bandDue) {
      bandHighPass = highPassCoefficients(w, bandDamping);
      bandLowPass = lowPassCoefficients(1.0f / w, bandDamping);
    }
  }
  const double in = x;
  const double shelf = runSection(corner, cornerState, in);
  const BandOutputs bandParts = runBandSection(bandHighPass, bandLowPass, bandState, in);
  const double band = in - (bandParts.high + bandParts.low);
  // Gain 0.5 gives g 0 and returns the input unchanged; gain 1 adds three times the filtered part.
  return static_cast<float>((band * h + shelf) * g + in);
}

// Explicit instantiations, since process is defined here and not in the header.
template struct ShelfFilter<lowShelfCorner>;
template struct ShelfFilter<highShelfCorner>;

float BellFilter::process(float x, float fn, float q, float gain) {
  const float g = eqBandGain(gain);
  if (coefficientsDue(counter)) {
    const float w = highPassWarp(fn);
    damping = bellDamping(q);
    highPass = highPassCoefficients(w, damping);
    lowPass = lowPassCoefficients(1.0f / w, damping);
  }
  const double in = x;
  const BandOutputs parts = runBandSection(highPass, lowPass, state, in);
  // Gain 0 gives g -0.75; at the band's centre, where the band-pass passes the input whole, the
  // output is a quarter of the input.
  return static_cast<float>((in - (parts.low + parts.high)) * g + in);
}

}  // namespace hv
