#include "effects/channel/Plugin.h"

#include "core/TextFormat.h"
#include "editor/Formatters.h"
#include "effects/channel/Editor.h"

namespace hv::channel {

Plugin::Plugin(audioMasterCallback audioMaster)
    : MeteredPluginBase(audioMaster, channelInfo(), {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f}) {
  setParameterTable({channelParameters(), kNumParams});
  // Every rate-dependent field is valid before the host's first setSampleRate.
  applySampleRate(getSampleRate());
  setEditor(new Editor(this));
}

void Plugin::applySampleRate(float rate) {
  gateEnvelope.sampleRate = rate;
  compressorEnvelope.sampleRate = rate;
  limiter.setSampleRate(rate);
  setInitialDelay(limiter.windowLength);
  for (ParamSmoother& smoother : smoothers) smoother.setSampleRate(rate);
}

void Plugin::setSampleRate(float rate) {
  MeteredPluginBase::setSampleRate(rate);
  applySampleRate(rate);
}

void Plugin::getParameterDisplay(VstInt32 index, char* text) {
  if (index != kGTThresh) {
    MeteredPluginBase::getParameterDisplay(index, text);
    return;
  }
  // The host text follows the stored GTLoThr; the editor's pop-up its own flag.
  bool lowRange = v(kGTLoThr) > 0.0f;
  char buffer[kFormatterCapacity];
  formatGateThreshold(v(kGTThresh), buffer, &lowRange);
  copyText(text, buffer, kDisplayTextMax);
}

void Plugin::refreshParameters() {
  MeteredPluginBase::refreshParameters();
  // Re-sent values arrive without a glide; the bypass fade keeps fading.
  for (int k = kSmoothInputGain; k < kNumSmoothers; ++k) smoothers[k].jump = 1.0f;
}

void Plugin::parameterTouched(int tag) {
  if (tag == kHPFCut) {
    switchSectionOn(kHPFOn);
  } else if (tag == kLPFCut) {
    switchSectionOn(kLPFOn);
  } else if ((tag >= kLFFreq && tag <= kHFGain) || tag == kHFQ) {
    switchSectionOn(kEQOn);
  } else if (tag >= kGTThresh && tag <= kGTRel) {
    switchSectionOn(kGateOn);
  } else if (tag >= kCPThresh && tag <= kCPMix) {
    switchSectionOn(kCompOn);
  } else if (tag >= kLMThresh && tag <= kLMClip) {
    switchSectionOn(kLimitOn);
  }
}

void Plugin::switchSectionOn(int index) {
  if (paramValues[index] == 1.0f) return;
  setParameter(index, 1.0f);
  updateDisplay();
}

}  // namespace hv::channel
