// Gate and compressor envelopes and the look-ahead limiter, stereo frames.
#include <cmath>
#include <memory>

#include "BenchSupport.h"
#include "dsp/CompressorEnvelope.h"
#include "dsp/GateEnvelope.h"
#include "dsp/LookaheadLimiter.h"

namespace hv::bench {
namespace {

void GateEnvelopeFrame(benchmark::State& state) {
  const auto input = noiseBlock();
  GateEnvelope gate;
  // The coefficients use 44100, at which the 441-sample hold is 10 ms.
  gate.attackCoef = envelopeCoefficient(1.0f, 44100.0f);
  gate.holdSamples = 441.0f;
  gate.releaseCoef = envelopeCoefficient(100.0f, 44100.0f);
  for (auto _ : state) {
    float sum = 0.0f;
    for (float x : input) {
      float left = x;
      // Right is the negated left, and the last argument gets |x| of the same noise.
      float right = -x;
      gate.process(left, right, 0.3f, 0.0f, std::fabs(x));
      // Summing both processed channels into what DoNotOptimize sees keeps the compiler from
      // dropping the call.
      sum += left + right;
    }
    benchmark::DoNotOptimize(sum);
  }
  // Each iteration is kBlockLength stereo frames, the default count reportPerSample uses.
  reportPerSample(state);
}
BENCHMARK(GateEnvelopeFrame);

void CompressorEnvelopeFrame(benchmark::State& state) {
  const auto input = noiseBlock();
  CompressorEnvelope comp;
  comp.attackCoef = envelopeCoefficient(10.0f, 44100.0f);
  comp.releaseCoef = envelopeCoefficient(100.0f, 44100.0f);
  for (auto _ : state) {
    float sum = 0.0f;
    for (float x : input) {
      float left = x;
      float right = -x;
      sum += comp.process(left, right, -20.0f, 0.25f, std::fabs(x));
    }
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(CompressorEnvelopeFrame);

void LookaheadLimiterFrame(benchmark::State& state) {
  const auto input = noiseBlock();
  auto limiter = std::make_unique<LookaheadLimiter>();
  // Set before any process call, at the same 44100 given to limiterCoefficient.
  limiter->setSampleRate(44100.0f);
  limiter->releaseCoef = limiterCoefficient(100.0f, 44100.0f);
  for (auto _ : state) {
    float sum = 0.0f;
    for (float x : input) {
      float left = x;
      float right = -x;
      sum += limiter->process(left, right, 0.5f, 0.9f, false);
    }
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(LookaheadLimiterFrame);

}  // namespace
}  // namespace hv::bench
