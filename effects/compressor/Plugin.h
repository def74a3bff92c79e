// The Compressor: a stereo compressor whose detector listens to the main
// input or to the side-chain on inputs 3 and 4, trimmed and high-passed;
// makeup on the compressed share, a wet/dry mix, Listen to hear the
// detector, a 40 ms bypass crossfade and five meters.
#pragma once

#include "core/FrameLoop.h"
#include "core/KeyedPluginBase.h"
#include "dsp/CompressorEnvelope.h"
#include "effects/compressor/Parameters.h"

namespace hv::compressor {

// The smoothed quantities, in this order.
enum Smoother : int {
  kSmoothBypass,
  kSmoothTrim,
  kSmoothInput,
  kSmoothThreshold,
  kSmoothSlope,
  kSmoothMakeup,
  kSmoothMix,
  kNumSmoothers
};
static_assert(kExternal == keyed::kExternal && kListen == keyed::kListen && kTrim == keyed::kTrim &&
              kLowCut == keyed::kLowCut && kInput == keyed::kInput);
static_assert(kSmoothTrim == keyed::kSmoothTrim && kSmoothInput == keyed::kSmoothInput);

class Plugin final : public FrameLoop<Plugin, KeyedPluginBase<kNumSmoothers, kParameters>> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void beginBlock(int sampleFrames) override;
  // The loop hands over its frames a chunk at a time: the gains of the whole
  // chunk first, then each frame in turn.
  static constexpr int kChunkFrames = 64;
  void prepareFrames(const float* left, const float* right, const float* auxLeft, const float* auxRight, int count);
  void processFrame(int frame, float& left, float& right);

  // The envelope's state, for tests that watch it.
  const CompressorEnvelope& envelope() const { return compressorEnvelope; }

 private:
  void applySampleRate(float rate) override { compressorEnvelope.sampleRate = rate; }

  CompressorEnvelope compressorEnvelope;
  // What prepareFrames leaves for each frame of the chunk.
  struct Prepared {
    float left[kChunkFrames];  // after the input gain
    float right[kChunkFrames];
    float keyLeft[kChunkFrames];  // the detector's input, heard while listening
    float keyRight[kChunkFrames];
    float level[kChunkFrames];
    float gain[kChunkFrames];  // logarithms, then exponents, then gains
    bool listen[kChunkFrames];
  } prepared;
};

}  // namespace hv::compressor
