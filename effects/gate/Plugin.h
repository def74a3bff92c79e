// The Gate: a stereo noise gate keyed by the main input or by inputs 3 and 4,
// with key trim, key high-pass, Listen, four meters and a 40 ms bypass
// crossfade. The Expander is this plug-in with a Ratio in place of Hold: its
// closed gate keeps a smoothed gain instead of silence.
#pragma once

#include <span>

#include "core/KeyedPluginBase.h"
#include "dsp/GateEnvelope.h"
#include "dsp/MemoizedLaw.h"
#include "editor/Layout.h"
#include "effects/gate/Parameters.h"

namespace hv::gate {

// What sets a keyed gate apart from the Gate: identity, parameter table,
// editor window, and the indices of its time and ratio controls. Every other
// index is the Gate's.
struct Variant {
  const EffectInfo* info;
  std::span<const ParamSpec> parameters;
  const EditorLayout* layout;
  int attack;
  int release;
  int hold;   // -1: no hold, the release starts on the first frame below the threshold
  int ratio;  // -1: the closed gate is silent; else its gain follows this Ratio control
};

const Variant& gateVariant();

// The smoothed quantities, in this order; the closed gain only with a Ratio.
enum Smoother : int {
  kSmoothBypass,
  kSmoothTrim,
  kSmoothInputGain,
  kSmoothThreshold,
  kSmoothClosedGain,
  kNumSmoothers
};
static_assert(kExternal == keyed::kExternal && kListen == keyed::kListen && kTrim == keyed::kTrim &&
              kLowCut == keyed::kLowCut && kInput == keyed::kInput);
static_assert(kSmoothTrim == keyed::kSmoothTrim && kSmoothInputGain == keyed::kSmoothInput);

class Plugin : public KeyedPluginBase<kNumSmoothers> {
 public:
  explicit Plugin(audioMasterCallback audioMaster) : Plugin(audioMaster, gateVariant()) {}
  Plugin(audioMasterCallback audioMaster, const Variant& variant);

  void getParameterDisplay(VstInt32 index, char* text) override;
  void beginBlock(int sampleFrames) override;
  void processSample(float* left, float* right, float* keyLeft, float* keyRight, int index) override;

 private:
  float closedGain();
  void applySampleRate(float rate) override { envelope.sampleRate = rate; }

  const Variant variant;
  GateEnvelope envelope;
  // The smoothers' targets, recomputed only when their values change.
  MemoizedLaw threshold;
  MemoizedLaw closedGainOfRatio;
};

}  // namespace hv::gate
