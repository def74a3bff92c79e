// Base of the effects that smooth a fixed set of quantities: the smoothers
// at the host's rate, the refresh rule, the glided laws of the parameter
// rows, and the bypass fade every such effect ends its frame with. Smoother
// 0 is the bypass fade of parameter 0 (Bypass); the others belong to the
// effect. Part of the effect bases (hv_effect_bases), which link the signal
// blocks they use.
#pragma once

#include "core/Laws.h"
#include "core/PluginBase.h"
#include "dsp/MemoizedLaw.h"
#include "dsp/ParamSmoother.h"

namespace hv {

template <int kSmootherCount>
class SmoothedPluginBase : public PluginBase {
 public:
  SmoothedPluginBase(audioMasterCallback audioMaster, const EffectInfo& info) : PluginBase(audioMaster, info) {
    // The smoothers are valid before the host's first setSampleRate; each
    // effect's constructor applies the rate to its own fields.
    for (ParamSmoother& smoother : smoothers) smoother.setSampleRate(getSampleRate());
  }

  void setSampleRate(float rate) override {
    PluginBase::setSampleRate(rate);
    for (ParamSmoother& smoother : smoothers) smoother.setSampleRate(rate);
    // A glided law may read the rate (a cut-off normalised to it).
    for (MemoizedLaw& law : laws) law.clear();
    applySampleRate(rate);
  }

  void refreshParameters() override {
    PluginBase::refreshParameters();
    // Re-sent values arrive without a glide; the bypass fade keeps fading.
    for (int k = 1; k < kSmootherCount; ++k) smoothers[k].jump = 1.0f;
  }

 protected:
  // The effect's own rate-dependent fields (envelopes, look-ahead, delay memory).
  virtual void applySampleRate(float /*rate*/) {}

  // The held value of a parameter (PluginBase::heldValue).
  float v(int index) const { return heldValue(index); }
  float smooth(int k, float target) { return smoothers[k].process(target); }

  // law(units(param)) for a read on every frame: the laws run again only
  // when the stored value changes. The effect clears `memo` where the law's
  // other inputs change (applySampleRate for a law that reads the rate).
  template <typename Law>
  float memoizedUnits(MemoizedLaw& memo, int param, Law law) {
    return memo(storedValue(param), [this, param, law](float stored) { return law(unitsFor(param, stored)); });
  }
  // A parameter's units by its row's law, glided on smoother k; the law runs
  // only when the stored value changes. Smoother k glides this one parameter.
  float smoothedUnits(int param, int k) {
    return smooth(k, laws[k](storedValue(param), [this, param](float stored) { return unitsFor(param, stored); }));
  }
  // The same through a further law of the units (a level in dB made
  // linear, a cut-off normalised to the rate): smooth(k, law(units(param))).
  template <typename Law>
  float smoothedUnits(int param, int k, Law law) {
    return smooth(k, memoizedUnits(laws[k], param, law));
  }
  // Scales the pair by a gain parameter (its law a gain), glided on smoother k.
  void applyGain(float& left, float& right, int param, int k) {
    const float g = smoothedUnits(param, k);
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
  float bypassPosition() { return smooth(0, bypassTarget(storedValue(0))); }
  // Fades toward the input as it arrived.
  static void fadeToDry(float& left, float& right, float dryLeft, float dryRight, float m) {
    left = bypassMix(left, dryLeft, m);
    right = bypassMix(right, dryRight, m);
  }
  // The same, then the output meters (meter outLeft and the one after it)
  // take the result.
  void fadeToDry(float& left, float& right, float dryLeft, float dryRight, float m, int outLeft) {
    fadeToDry(left, right, dryLeft, dryRight, m);
    meters.gatherLevel(outLeft, left);
    meters.gatherLevel(outLeft + 1, right);
  }

  ParamSmoother smoothers[kSmootherCount];

 private:
  MemoizedLaw laws[kSmootherCount];  // by stored value, of the smoothers that glide a row's law
};

}  // namespace hv
