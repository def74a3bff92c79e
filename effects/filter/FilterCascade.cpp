#include "effects/filter/FilterCascade.h"

#include <algorithm>

#include "dsp/FilterWarp.h"

namespace hv::filter {
namespace {

enum class Warp { kHighPass, kLowPass };

template <typename Section>
void runCascade(std::array<Section, 8>& sections, float& left, float& right, int32_t n,
                float cutoff, Warp kind) {
  const int32_t count = 2 * (std::clamp(n, 0, 3) + 1);
  // A section reads its warp only when it updates its coefficients, and the
  // stages may be out of step (a stage brought back by the slope resumes its
  // own count): the tangent is needed only when one of them is due.
  bool due = false;
  for (int32_t i = 0; i < count; ++i) due = due || sections[i].counter == 0;
  if (due) {
    const float w = highPassWarp(cutoff);
    const float warp = kind == Warp::kLowPass ? 1.0f / w : w;
    for (int32_t i = 0; i < count; ++i) {
      sections[i].warp = warp;
      sections[i].damping = kButterworthDamping;
    }
  }
  for (int32_t i = 0; i < count; i += 2) {
    left = sections[i].process(left);
    right = sections[i + 1].process(right);
  }
}

}  // namespace

void FilterCascade::runLowPassCascade(float& left, float& right, int32_t n, float cutoff) {
  runCascade(lowPass, left, right, n, cutoff, Warp::kLowPass);
}

void FilterCascade::runHighPassCascade(float& left, float& right, int32_t n, float cutoff) {
  runCascade(highPass, left, right, n, cutoff, Warp::kHighPass);
}

void FilterCascade::runBandPassCascade(float& left, float& right, int32_t n, float cutoff) {
  runCascade(bandPass, left, right, n, cutoff, Warp::kHighPass);
}

void FilterCascade::runNotchCascade(float& left, float& right, int32_t n, float cutoff) {
  runCascade(notch, left, right, n, cutoff, Warp::kHighPass);
}

void FilterCascade::process(float& left, float& right, FilterMode mode, int32_t n, float cutoff) {
  switch (mode) {
    case FilterMode::kLowPass:
      runLowPassCascade(left, right, n, cutoff);
      break;
    case FilterMode::kHighPass:
      runHighPassCascade(left, right, n, cutoff);
      break;
    case FilterMode::kBandPass:
      runBandPassCascade(left, right, n, cutoff);
      break;
    case FilterMode::kNotch:
      runNotchCascade(left, right, n, cutoff);
      break;
  }
}

}  // namespace hv::filter
