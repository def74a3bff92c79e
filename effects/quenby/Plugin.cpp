#include "effects/quenby/Plugin.h"

#include "effects/quenby/Editor.h"

namespace hv::quenby {

Plugin::Plugin(audioMasterCallback audioMaster)
    : MeteredPluginBase(audioMaster, quenbyInfo(), {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}) {
  setParameterTable({quenbyParameters(), kNumParams});
  // Every rate-dependent field is valid before the host's first setSampleRate.
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

// The splitter and the envelope keep their states; the envelope times follow
// at the next block.
void Plugin::applySampleRate(float rate) {
  envelope.sampleRate = rate;
  for (ParamSmoother& smoother : smoothers) smoother.setSampleRate(rate);
}

void Plugin::setSampleRate(float rate) {
  MeteredPluginBase::setSampleRate(rate);
  applySampleRate(rate);
}

void Plugin::refreshParameters() {
  MeteredPluginBase::refreshParameters();
  // Re-sent values arrive without a glide; the bypass fade keeps fading.
  for (int k = kSmoothInputGain; k < kNumSmoothers; ++k) smoothers[k].jump = 1.0f;
}

}  // namespace hv::quenby
