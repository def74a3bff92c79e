// Base of the metered effects that smooth a fixed set of quantities: the
// parameter table, the smoothers at the host's rate, the refresh rule, and
// the bypass fade every such effect ends its frame with. Smoother 0 is the
// bypass fade of parameter 0 (Bypass); the others belong to the effect.
// Header only: the effects link the signal blocks themselves.
#pragma once

#include <array>
#include <span>

#include "core/MeteredPluginBase.h"
#include "dsp/DynamicsLaws.h"
#include "dsp/MemoizedLaw.h"
#include "dsp/ParamSmoother.h"

namespace hv {

template <int kSmootherCount>
class SmoothedPluginBase : public MeteredPluginBase {
 public:
  SmoothedPluginBase(audioMasterCallback audioMaster, const EffectInfo& info,
                     const std::array<float, MeterExchange::kMeters>& restValues,
                     std::span<const ParamSpec> table)
      : MeteredPluginBase(audioMaster, info, restValues) {
    setParameterTable(table);
    // The smoothers are valid before the host's first setSampleRate; each
    // effect's constructor applies the rate to its own fields.
    for (ParamSmoother& smoother : smoothers) smoother.setSampleRate(getSampleRate());
  }

  void setSampleRate(float rate) override {
    MeteredPluginBase::setSampleRate(rate);
    for (ParamSmoother& smoother : smoothers) smoother.setSampleRate(rate);
    applySampleRate(rate);
  }

  void refreshParameters() override {
    MeteredPluginBase::refreshParameters();
    // Re-sent values arrive without a glide; the bypass fade keeps fading.
    for (int k = 1; k < kSmootherCount; ++k) smoothers[k].jump = 1.0f;
  }

 protected:
  // The effect's own rate-dependent fields (envelopes, look-ahead).
  virtual void applySampleRate(float /*rate*/) {}

  float v(int index) const { return paramValues[index]; }
  float smooth(int k, float target) { return smoothers[k].process(target); }

  // The decade gain of parameter `param`, glided on smoother k; its law runs
  // only when the value changes.
  float smoothedGain(int param, int k) { return smooth(k, gainLaws[k](v(param), decadeGain)); }
  // Scales the pair by that gain.
  void applyGain(float& left, float& right, int param, int k) {
    const float g = smoothedGain(param, k);
    left *= g;
    right *= g;
  }
  // The input gain, then the input meters (0 and 1) take the result.
  void gainInput(float& left, float& right, int param, int k) {
    applyGain(left, right, param, k);
    meters.gatherLevel(0, left);
    meters.gatherLevel(1, right);
  }

  // This frame's bypass fade position (0 processed, 1 dry): steps smoother
  // 0, so once per frame.
  float bypassPosition() { return smooth(0, bypassTarget(v(0))); }
  // Fades toward the input as it arrived, then the output meters (meter
  // outLeft and the one after it) take the result.
  void fadeToDry(float& left, float& right, float dryLeft, float dryRight, float m, int outLeft) {
    left = bypassMix(left, dryLeft, m);
    right = bypassMix(right, dryRight, m);
    meters.gatherLevel(outLeft, left);
    meters.gatherLevel(outLeft + 1, right);
  }

  ParamSmoother smoothers[kSmootherCount];

 private:
  MemoizedLaw gainLaws[kSmootherCount];  // of the smoothers that glide a decade gain
};

}  // namespace hv
