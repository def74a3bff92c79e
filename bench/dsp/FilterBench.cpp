// Filter sections, equaliser bands and the band splitter, driven the way
// their owners drive them (cut-offs written every sample).
#include <array>

#include "BenchSupport.h"
#include "dsp/BandSplitter.h"
#include "dsp/EqBandFilter.h"
#include "dsp/HighPassFilter.h"
#include "dsp/LowPassFilter.h"
#include "dsp/ParamSmoother.h"

namespace hv::bench {
namespace {

void ParamSmootherStep(benchmark::State& state) {
  const auto input = noiseBlock();
  ParamSmoother smoother;
  smoother.setSampleRate(44100.0f);
  for (auto _ : state) {
    // Each output goes straight to DoNotOptimize, so no step can be skipped.
    for (float x : input) benchmark::DoNotOptimize(smoother.process(x));
  }
  reportPerSample(state);
}
BENCHMARK(ParamSmootherStep);

template <typename Section>
void SectionWithWarpPerSample(benchmark::State& state) {
  const auto input = noiseBlock();
  Section section;
  for (auto _ : state) {
    float sum = 0.0f;
    for (float x : input) {
      // Writing warp before each call times whatever the section does with a changed value, not a
      // constant it could hoist.
      section.warp = 0.2f;
      sum += section.process(x);
    }
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
// One template body serves both section types; Name gives each its report name.
BENCHMARK(SectionWithWarpPerSample<HighPassFilter>)->Name("HighPassFilter");
BENCHMARK(SectionWithWarpPerSample<LowPassFilter>)->Name("LowPassFilter");

// The owner's tangent of a smoothed cut-off, every sample, plus the section.
void HighPassFilterWithTangent(benchmark::State& state) {
  const auto input = noiseBlock();
  HighPassFilter section;
  for (auto _ : state) {
    float sum = 0.0f;
    for (float x : input) {
      // Unlike SectionWithWarpPerSample, the warp is computed by highPassWarp on every sample, so
      // that cost is included.
      section.warp = highPassWarp(0.05f);
      sum += section.process(x);
    }
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(HighPassFilterWithTangent);

template <typename Band>
void EqBand(benchmark::State& state) {
  const auto input = noiseBlock();
  Band band;
  for (auto _ : state) {
    float sum = 0.0f;
    // The same fixed arguments for every band type, so the three bands are timed on equal work.
    for (float x : input) sum += band.process(x, 0.05f, 0.5f, 0.8f);
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(EqBand<LowShelfFilter>)->Name("LowShelfFilter");
BENCHMARK(EqBand<HighShelfFilter>)->Name("HighShelfFilter");
BENCHMARK(EqBand<BellFilter>)->Name("BellFilter");

// Stereo frame with the edges set every sample, as both owners do.
void BandSplitterFrame(benchmark::State& state) {
  const auto input = noiseBlock();
  BandSplitter splitter;
  for (auto _ : state) {
    float sum = 0.0f;
    for (float x : input) {
      splitter.setFrequencies(0.09f, 0.45f);
      // Six slots: the stereo input in the first two and zeros in the other four.
      std::array<float, 6> frame{x, -x, 0.0f, 0.0f, 0.0f, 0.0f};
      splitter.process(frame);
      // Reading slots 0, 2 and 4 after processing ties the splitter's work to what DoNotOptimize
      // receives.
      sum += frame[0] + frame[2] + frame[4];
    }
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(BandSplitterFrame);

}  // namespace
}  // namespace hv::bench
