// Base of the effects that smooth a fixed set of quantities: the smoothers
// at the host's rate, the refresh rule, the glided laws of the parameter
// rows, and the bypass fade every such effect ends its frame with. Smoother
// 0 is the bypass fade of parameter 0 (Bypass); the others belong to the
// effect. Part of the effect bases (hv_effect_bases), which link the signal
// blocks they use.
//
// Settled glides: a smoother that glides a target made from stored values
// alone (smoothedTarget, smoothedUnits, bypassPosition) and whose last glide
// step left it where it was sits on a fixed point of its step: every later
// step toward the same target returns the same value. While no value has
// been stored since, and nothing has asked it to jump, such a smoother
// returns its value without computing the target or stepping. The loop's
// hooks decide this once per block and watch the store on every frame.
#pragma once

#include <bit>
#include <cstdint>

#include "core/Laws.h"
#include "core/PluginBase.h"
#include "dsp/MemoizedLaw.h"
#include "dsp/ParamSmoother.h"

namespace hv {

template <int kSmootherCount>
class SmoothedPluginBase : public PluginBase {
  static_assert(kSmootherCount >= 1 && kSmootherCount <= 32, "one bit per smoother");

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

  // The loop's hooks (PluginBase). A settled smoother may skip its work in
  // this block when no value has been stored since it settled, it is asked
  // to jump, and its value is the one it settled at.
  void loopBlockStarts() {
    const uint32_t count = storeCount();
    if (count != settledAtCount) {
      settledAtCount = count;
      settled = 0;
    }
    for (int k = 0; k < kSmootherCount; ++k) {
      const uint64_t bit = uint64_t{1} << k;
      if ((settled & bit) != 0 &&
          (smoothers[k].jump != 0.0f || std::bit_cast<uint32_t>(smoothers[k].current) != settledValue[k])) {
        settled &= ~bit;
      }
    }
    steady = settled;
  }
  // A value stored during the block ends the shortcut at once.
  void loopFrameStarts() {
    if (steady != 0 && storeCount() != settledAtCount) steady = 0;
  }
  // Outside the loop every glide is computed.
  void loopBlockEnds() { steady = 0; }

 protected:
  // The effect's own rate-dependent fields (envelopes, look-ahead, delay memory).
  virtual void applySampleRate(float /*rate*/) {}

  // The held value of a parameter (PluginBase::heldValue).
  float v(int index) const { return heldValue(index); }
  // One step of smoother k toward any target.
  float smooth(int k, float target) {
    unsettle(k);
    return smoothers[k].process(target);
  }
  // One step of smoother k toward target(), which must depend on stored
  // values (and the rate) alone: once settled, neither runs.
  template <typename Target>
  float smoothedTarget(int k, Target target) {
    if ((steady >> k & 1u) != 0) return smoothers[k].current;
    return glide(k, target());
  }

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
    return smoothedTarget(k, [this, param, k] {
      return laws[k](storedValue(param), [this, param](float stored) { return unitsFor(param, stored); });
    });
  }
  // The same through a further law of the units (a level in dB made
  // linear, a cut-off normalised to the rate): smooth(k, law(units(param))).
  template <typename Law>
  float smoothedUnits(int param, int k, Law law) {
    return smoothedTarget(k, [this, param, k, law] { return memoizedUnits(laws[k], param, law); });
  }
  // A frequency parameter in hertz, glided as a fraction of half the rate.
  float smoothedHalfRateFraction(int param, int k) {
    const float half = getSampleRate() * 0.5f;
    return smoothedUnits(param, k, [half](float hz) { return hz / half; });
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
  float bypassPosition() {
    return smoothedTarget(0, [this] { return bypassTarget(storedValue(0)); });
  }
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
  void unsettle(int k) {
    settled &= ~(uint64_t{1} << k);
    steady &= ~(uint64_t{1} << k);
  }
  // A step that glides and leaves the smoother where it was has found a
  // fixed point: the same target gives the same value from now on.
  float glide(int k, float target) {
    ParamSmoother& smoother = smoothers[k];
    const uint32_t before = std::bit_cast<uint32_t>(smoother.current);
    const bool glides = smoother.jump == 0.0f;
    const float after = smoother.process(target);
    const uint64_t bit = uint64_t{1} << k;
    if (glides && std::bit_cast<uint32_t>(after) == before) {
      settled |= bit;
      settledValue[k] = before;
    } else {
      settled &= ~bit;
    }
    return after;
  }

  MemoizedLaw laws[kSmootherCount];  // by stored value, of the smoothers that glide a row's law
  uint64_t settled = 0;              // smoothers on a fixed point since the store count below
  uint64_t steady = 0;               // those that skip their work in this block
  uint32_t settledAtCount = 0;
  uint32_t settledValue[kSmootherCount] = {};
};

}  // namespace hv
