// Zenthar's two trapezoidal filter blocks, one stereo frame per sample: the
// state-variable filter with its coefficients taken every frame from a
// moving cut-off, and the ladder at a fixed warp.
#include <cmath>

#include "BenchSupport.h"
#include "dsp/CutoffFraction.h"
#include "dsp/LadderFilter.h"
#include "dsp/StateVariableFilter.h"

namespace hv::bench {
namespace {

void StateVariableFilterMoving(benchmark::State& state) {
  const auto input = noiseBlock();
  StateVariableFilter filter;
  float cutoff = 0.01f;
  for (auto _ : state) {
    for (float x : input) {
      cutoff = cutoff > 0.4f ? 0.01f : cutoff * 1.0001f;
      filter.setCoefficients(cutoff, 0.5f);
      float left = x;
      float right = x;
      filter.process(left, right);
      benchmark::DoNotOptimize(left);
    }
  }
  reportPerSample(state);
}
BENCHMARK(StateVariableFilterMoving);

void LadderFilterResonant(benchmark::State& state) {
  const auto input = noiseBlock();
  LadderFilter ladder;
  ladder.warp = trapezoidalWarp(0.05f);
  ladder.feedbackGain = 3.0f;
  ladder.outputGain = 2.0f;
  for (auto _ : state) {
    for (float x : input) {
      float left = x;
      float right = x;
      ladder.process(left, right);
      benchmark::DoNotOptimize(left);
    }
  }
  reportPerSample(state);
}
BENCHMARK(LadderFilterResonant);

}  // namespace
}  // namespace hv::bench
