// The bases of the modulation effects whose oscillators run on every frame:
// the host's tempo is asked once per block (hosts report their time per
// block), and the oscillators restart when the host's transport starts.
#pragma once

#include "core/HostTempo.h"
#include "core/SmoothedPluginBase.h"
#include "dsp/SoftenedLfo.h"
#include "dsp/StereoModulatedDelay.h"

namespace hv::modulation {

// The Flanger and the Chorus: a swept delay line per channel, its rings
// for the current rate. A refresh (a preset load, Initialize, a resume)
// also restarts the sweeps; the rings keep what they hold.
template <int kSmoothers>
class SweptLinesEffect : public SmoothedPluginBase<kSmoothers> {
  using Base = SmoothedPluginBase<kSmoothers>;

 public:
  SweptLinesEffect(audioMasterCallback audioMaster, const EffectInfo& info, float maxDelayMs)
      : Base(audioMaster, info), lines(maxDelayMs) {
    lines.allocate(this->getSampleRate());
  }

  void refreshParameters() override {
    Base::refreshParameters();
    lines.restart();
  }
  void onTransportStart() override { lines.restart(); }
  void beginBlock(int sampleFrames) override {
    tempo = queryHostTempo(*this);
    Base::beginBlock(sampleFrames);
  }

  const StereoModulatedDelay& delayLines() const { return lines; }

 protected:
  void applySampleRate(float rate) override { lines.allocate(rate); }

  StereoModulatedDelay lines;
  HostTempo tempo;
};

// The Tremolo and the Wendle: one unipolar oscillator whose square and saw
// are softened on the smoother the effect names.
template <int kSmoothers>
class ShapedLfoEffect : public SmoothedPluginBase<kSmoothers> {
  using Base = SmoothedPluginBase<kSmoothers>;

 public:
  ShapedLfoEffect(audioMasterCallback audioMaster, const EffectInfo& info) : Base(audioMaster, info) {
    osc.sampleRate = this->getSampleRate();
  }

  void onTransportStart() override { osc.restart(); }
  void beginBlock(int sampleFrames) override {
    tempo = queryHostTempo(*this);
    Base::beginBlock(sampleFrames);
  }

  const SoftenedLfo& oscillator() const { return osc; }

 protected:
  void applySampleRate(float rate) override { osc.sampleRate = rate; }

  SoftenedLfo osc;
  HostTempo tempo;
};

}  // namespace hv::modulation
