// The Filter's four cascades: one to four identical Butterworth sections in
// series per channel, 12 dB per octave each. Only the sections of the
// selected mode and slope run; the others keep their states and counters
// until they run again, and then resume from them.
#pragma once

#include <array>
#include <cstdint>

#include "dsp/HighPassFilter.h"
#include "dsp/LowPassFilter.h"
#include "effects/filter/BandSections.h"

namespace hv::filter {

// In the order of the Mode switch's positions.
enum class FilterMode : int32_t { kLowPass, kHighPass, kBandPass, kNotch };

struct FilterCascade {
  // Each group by stage, left before right: stage 1 left, stage 1 right,
  // stage 2 left, ... stage 4 right.
  std::array<LowPassFilter, 8> lowPass;
  std::array<HighPassFilter, 8> highPass;
  std::array<BandPassSection, 8> bandPass;
  std::array<NotchSection, 8> notch;

  // n: the slope index 0..3 (n + 1 stages); cutoff: normalised to half the
  // sample rate (smoothed).
  void runLowPassCascade(float& left, float& right, int32_t n, float cutoff);
  void runHighPassCascade(float& left, float& right, int32_t n, float cutoff);
  void runBandPassCascade(float& left, float& right, int32_t n, float cutoff);
  void runNotchCascade(float& left, float& right, int32_t n, float cutoff);

  // The cascade of the mode.
  void process(float& left, float& right, FilterMode mode, int32_t n, float cutoff);
};

}  // namespace hv::filter
