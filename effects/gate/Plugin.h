// The Gate: a stereo noise gate keyed by the main input or by inputs 3 and 4,
// with key trim, key high-pass, Listen, four meters and a 40 ms bypass
// crossfade. KeyedGate is what the Gate and the Expander share: the Expander
// has a Ratio in place of Hold, so its closed gate keeps a smoothed gain
// instead of silence.
#pragma once

#include "core/FrameLoop.h"
#include "core/KeyedPluginBase.h"
#include "dsp/GateEnvelope.h"
#include "dsp/MemoizedLaw.h"
#include "effects/gate/Parameters.h"

namespace hv::gate {

// The indices of a keyed gate's time and ratio controls; every other index
// is the Gate's.
struct GateControls {
  int attack;
  int release;
  int hold;   // -1: no hold, the release starts on the first frame below the threshold
  int ratio;  // -1: the closed gate is silent; else its gain follows this Ratio control
};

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

// The Expander's table keeps every row that KeyedGate reads by its index
// on every frame (all but 7 and 8), so the Gate's table binds them.
class KeyedGate : public KeyedPluginBase<kNumSmoothers, kParameters> {
 public:
  KeyedGate(audioMasterCallback audioMaster, const EffectInfo& info, const GateControls& controls);

  void beginBlock(int sampleFrames) override;
  void processFrame(float& left, float& right, float keyLeft, float keyRight);

 private:
  float closedGain();
  void applySampleRate(float rate) override { envelope.sampleRate = rate; }

  const GateControls controls;
  GateEnvelope envelope;
  // The linear threshold in each threshold range, recomputed only when
  // Thresh changes.
  MemoizedLaw threshold[2];
};

class Plugin final : public FrameLoop<Plugin, KeyedGate> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);
};

}  // namespace hv::gate

#include "effects/gate/KeyedGateFrame.h"
