// The oscillator, the tempo conversions and the host tempo query, at the
// per-sample cadence the modulation effects use them.
#include "BenchSupport.h"
#include "core/HostTempo.h"
#include "dsp/Lfo.h"
#include "dsp/TempoSync.h"
#include "vst/AudioEffectX.h"

namespace hv::bench {
namespace {

void LfoNext(benchmark::State& state) {
  Lfo lfo{static_cast<int32_t>(state.range(0)), false, 0.0f, 6.2831855f * 2.0f / 44100.0f};
  for (auto _ : state) {
    float sum = 0.0f;
    for (size_t i = 0; i < kBlockLength; ++i) sum += lfo.next();
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(LfoNext)->ArgName("waveform")->DenseRange(kLfoSine, kLfoFallingSaw);

void LfoRateSynced(benchmark::State& state) {
  const auto input = noiseBlock();
  const HostTempo tempo{120.0f, 4};
  for (auto _ : state) {
    float sum = 0.0f;
    for (float x : input) sum += LfoRate(x * 0.5f + 0.5f, true, tempo);
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(LfoRateSynced);

void NoteDelaySynced(benchmark::State& state) {
  const auto input = noiseBlock();
  const HostTempo tempo{120.0f, 4};
  for (auto _ : state) {
    float sum = 0.0f;
    for (float x : input) sum += noteDelayMs(x * 0.5f + 0.5f, true, tempo);
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(NoteDelaySynced);

VstTimeInfo gTimeInfo{};

VstIntPtr timeInfoHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
  return opcode == audioMasterGetTime ? reinterpret_cast<VstIntPtr>(&gTimeInfo) : 0;
}

// Our side of the two host requests per sample; a real host adds its own.
void QueryHostTempo(benchmark::State& state) {
  gTimeInfo.tempo = 128.0;
  gTimeInfo.timeSigDenominator = 4;
  AudioEffectX effect(&timeInfoHost, 1, 1);
  for (auto _ : state) {
    float sum = 0.0f;
    for (size_t i = 0; i < kBlockLength; ++i) sum += queryHostTempo(effect).tempo;
    benchmark::DoNotOptimize(sum);
  }
  reportPerSample(state);
}
BENCHMARK(QueryHostTempo);

}  // namespace
}  // namespace hv::bench
