/*
 * Builds the shared strip base and switches a section on when one of its knobs is touched.
 */
#include "effects/strip/StripPlugin.h"

namespace hv::strip {

StripPlugin::StripPlugin(audioMasterCallback audioMaster, const EffectInfo& info, const StripIndices& indices)
    : SmoothedPluginBase(audioMaster, info), indices(indices) {
  // Sets both envelopes' rate and clears the memoized time coefficients.
  StripPlugin::applySampleRate(getSampleRate());
}

void StripPlugin::parameterTouched(int tag) {
  if (tag == kHPFCut) {
    switchSectionOn(kHPFOn);
  } else if (tag == kLPFCut) {
    switchSectionOn(kLPFOn);
  } else if ((tag >= kLFFreq && tag <= kHFGain) || tag == indices.hfq) {
    // Includes indices.hfq, since each strip places the HF Q row outside 8 to 18.
    switchSectionOn(kEQOn);
  } else if (tag >= kGTThresh && tag <= kGTRel) {
    switchSectionOn(kGateOn);
  } else if (tag >= kCPThresh && tag <= kCPMix) {
    switchSectionOn(kCompOn);
  }
}

void StripPlugin::switchSectionOn(int index) {
  // An exact 1 already stored skips the write and the display refresh.
  if (storedValue(index) == 1.0f) return;
  setParameter(index, 1.0f);
  updateDisplay();
}

}  // namespace hv::strip
