// The bases of the modulation effects whose oscillators run on every frame:
// the oscillators restart when the host's transport starts. While synced the
// effects ask the host's tempo on every frame, so a host that moves it within
// a block is followed at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/HostTempo.h"
#include "core/SmoothedPluginBase.h"
#include "dsp/Lfo.h"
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

  const StereoModulatedDelay& delayLines() const { return lines; }

 protected:
  void applySampleRate(float rate) override { lines.allocate(rate); }

  StereoModulatedDelay lines;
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

  const SoftenedLfo& oscillator() const { return osc; }

 protected:
  void applySampleRate(float rate) override { osc.sampleRate = rate; }

  // The oscillator's next value: the waveform of the effect's Shape switch
  // at the rate its law gives (free, or a note value at the host's tempo,
  // asked for only while Sync is on), softened on smoother `softener`.
  template <const auto& Table, int Shape, int Sync, int Rate, auto RateHz>
  float nextOscillatorValue(int softener) {
    const int32_t waveform = kLfoShapeWaveforms[static_cast<size_t>(this->template positionOf<Table, Shape>())];
    const bool sync = this->template isOnOf<Table, Sync>();
    return osc.next(waveform, RateHz(this->v(Rate), sync, hostTempoWhileSynced(*this, sync)),
                    this->smoothers[softener]);
  }

  SoftenedLfo osc;
};

}  // namespace hv::modulation
