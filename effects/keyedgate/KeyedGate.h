// The keyed gate that the Gate and the Expander run: a stereo gate keyed by
// the main input or by inputs 3 and 4, with key trim, key high-pass, Listen,
// four meters and a 40 ms bypass crossfade. The indices of the effect's own
// controls say which it is: with a Hold the closed gate is silent; with a
// Ratio in its place (the Expander) the closed gate keeps a smoothed gain.
#pragma once

#include "core/KeyedPluginBase.h"
#include "dsp/GateEnvelope.h"
#include "dsp/MemoizedLaw.h"
#include "effects/keyedgate/KeyedGateParameters.h"

namespace hv::keyedgate {

// The indices of a keyed gate's time and ratio controls; every other index
// is the shared table's.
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
static_assert(kSmoothTrim == keyed::kSmoothTrim && kSmoothInputGain == keyed::kSmoothInput);

// The switch rows that KeyedGate reads on every frame are the same in every
// keyed gate's table, so one table binds them at compile time: the shared
// rows, without the effects' own rows 7 and 8, which it reads only through
// the effect's table.
inline constexpr auto kSharedParameters = keyedGateParameters(ParamSpec{}, ParamSpec{});

class KeyedGate : public KeyedPluginBase<kNumSmoothers, kSharedParameters> {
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

}  // namespace hv::keyedgate

#include "effects/keyedgate/KeyedGateFrame.h"
