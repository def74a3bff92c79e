// The host's process calls for one effect class: both loops of
// PluginBase::processBlock, with the per-frame call bound at compile time
// to `Effect::processFrame`:
//
//   class Plugin final : public FrameLoop<Plugin, SmoothedPluginBase<kNumSmoothers>> {
//    public:
//     void processFrame(float& left, float& right, float auxLeft, float auxRight);
//   };
//
// processFrame changes the pair in place; auxLeft and auxRight are inputs 3
// and 4 (zeros in the two-input effects). The loop applies the output clip
// afterwards, so no effect can leave it out.
//
// An effect that declares `static constexpr int kChunkFrames` is handed its
// frames a chunk at a time instead (PluginBase::processBlock):
//
//     void prepareFrames(const float* left, const float* right, const float* auxLeft,
//                        const float* auxRight, int count);
//     void processFrame(int frame, float& left, float& right);
//
// prepareFrames sees the chunk's inputs first; processFrame then gets each
// frame's input pair with its index in the chunk.
#pragma once

#include "core/PluginBase.h"

namespace hv {

template <typename Effect, typename Base>
class FrameLoop : public Base {
 public:
  using Base::Base;

  void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) final {
    this->processBlock(static_cast<Effect&>(*this), inputs, outputs, sampleFrames);
  }
  void processDoubleReplacing(double** inputs, double** outputs, VstInt32 sampleFrames) final {
    this->processBlock(static_cast<Effect&>(*this), inputs, outputs, sampleFrames);
  }
};

}  // namespace hv
