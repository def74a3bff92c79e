#include "effects/compressor/Plugin.h"

#include "effects/compressor/Editor.h"

namespace hv::compressor {

Plugin::Plugin(audioMasterCallback audioMaster)
    : MeteredPluginBase(audioMaster, compressorInfo(), {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}) {
  setParameterTable({compressorParameters(), kNumParams});
  // Every rate-dependent field is valid before the host's first setSampleRate.
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

void Plugin::applySampleRate(float rate) {
  compressorEnvelope.sampleRate = rate;
  for (ParamSmoother& smoother : smoothers) smoother.setSampleRate(rate);
}

void Plugin::setSampleRate(float rate) {
  MeteredPluginBase::setSampleRate(rate);
  applySampleRate(rate);
}

void Plugin::refreshParameters() {
  MeteredPluginBase::refreshParameters();
  // Re-sent values arrive without a glide; the bypass fade keeps fading.
  for (int k = kSmoothTrim; k < kNumSmoothers; ++k) smoothers[k].jump = 1.0f;
}

}  // namespace hv::compressor
