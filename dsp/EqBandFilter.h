// The equaliser bands: low shelf, high shelf and bell. Each adds a filtered
// part of the signal to the dry signal, scaled by the band gain law (gain 0
// gives a factor 0.25, 0.5 leaves the signal untouched, 1 a factor 4). The
// owner passes its current values on every sample: the frequency normalised
// to half the sample rate, the shape (shelves) or Q (bell), and the gain.
// Frequencies (and the bell's Q) take effect at the next coefficient update,
// every 128 calls; shape and gain at once.
#pragma once

#include <cstdint>

#include "dsp/FilterWarp.h"
#include "dsp/SectionMath.h"

namespace hv {

// G of the gain law: -0.75 at gain 0, 0 at 0.5, 3 at 1.
inline float eqBandGain(float gain) {
  const float g = (gain - 0.5f) * 2.0f;
  return g < 0.0f ? g * 0.75f : g * 3.0f;
}

// The bell's damping: q 0 is the widest band (1.4142135), q 1 the narrowest
// (0.1).
inline float bellDamping(float q) { return 1.4142135f - q * 1.3142135f; }

// Input history x1, x2 and output history y1, y2 of one section.
struct SectionHistory {
  double x1 = 0.0;
  double x2 = 0.0;
  double y1 = 0.0;
  double y2 = 0.0;
};

// A high-pass and a low-pass at one frequency fed with the same input; the
// input minus both is a unity-gain band-pass.
struct BandSectionHistory {
  double x1 = 0.0;
  double x2 = 0.0;
  double lowY1 = 0.0;
  double lowY2 = 0.0;
  double highY1 = 0.0;
  double highY2 = 0.0;
};

struct BandOutputs {
  double low;
  double high;
};

// One sample through both halves; the histories move on, each stored value
// flushed. When either output is not finite both histories are cleared whole.
BandOutputs runBandSection(const SectionCoefficients& highPass, const SectionCoefficients& lowPass,
                           BandSectionHistory& s, double x);

// The body both shelves share: a Butterworth section at the corner (the
// shelf's own low-pass or high-pass, designed by `Corner` from the warp
// w = tan(pi f / fs)) plus the band section, each with its own counter.
// shape 1: the plain Butterworth shelf; shape 0 adds half the band output,
// which gives the shelf a bump at its corner.
template <SectionCoefficients (*Corner)(float w, float damping)>
struct ShelfFilter {
  float cornerDamping = kButterworthDamping;
  SectionCoefficients corner;
  float bandDamping = kButterworthDamping;
  SectionCoefficients bandHighPass;
  SectionCoefficients bandLowPass;
  int32_t cornerCounter = 0;
  int32_t bandCounter = 0;
  SectionHistory cornerState;
  BandSectionHistory bandState;

  float process(float x, float fn, float shape, float gain);
};

inline SectionCoefficients lowShelfCorner(float w, float damping) {
  return lowPassCoefficients(1.0f / w, damping);
}
inline SectionCoefficients highShelfCorner(float w, float damping) {
  return highPassCoefficients(w, damping);
}

struct LowShelfFilter : ShelfFilter<lowShelfCorner> {};
struct HighShelfFilter : ShelfFilter<highShelfCorner> {};

struct BellFilter {
  float damping = kButterworthDamping;
  SectionCoefficients highPass;
  SectionCoefficients lowPass;
  int32_t counter = 0;
  BandSectionHistory state;

  float process(float x, float fn, float q, float gain);
};

}  // namespace hv
