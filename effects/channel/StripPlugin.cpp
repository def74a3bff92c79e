/*
 * Formats the section-order text and builds a strip plug-in from its table and its own indices. It
 * writes the gate threshold's host text from the stored range switch, and switches a section on
 * when one of its controls is touched.
 */
#include "effects/channel/StripPlugin.h"

#include "core/TextFormat.h"
#include "editor/Formatters.h"

namespace hv::strip {

void formatOrder(float value, char* text) {
  static constexpr const char* kNames[] = {"G-C-E", "G-E-C", "E-G-C"};
  // Example: value 0.5 is not below 0.33 but is below 0.66, so sectionOrder gives 1 and the text
  // is "G-E-C".
  copyText(text, kNames[sectionOrder(value)], 8);
}

StripPlugin::StripPlugin(audioMasterCallback audioMaster, const EffectInfo& info,
                         const std::array<float, MeterExchange::kMeters>& restValues,
                         std::span<const ParamSpec> table, const StripIndices& indices)
    : SmoothedPluginBase(audioMaster, info, restValues, table), indices(indices) {
  // Applies the host's current sample rate once, as the plug-in is built.
  StripPlugin::applySampleRate(getSampleRate());
}

void StripPlugin::getParameterDisplay(VstInt32 index, char* text) {
  // Every index but GTThresh keeps the base class's text.
  if (index != kGTThresh) {
    MeteredPluginBase::getParameterDisplay(index, text);
    return;
  }
  // The host text follows the stored GTLoThr; the editor's pop-up its own flag.
  bool lowRange = v(indices.gtLoThr) > 0.0f;
  char buffer[kFormatterCapacity];
  formatGateThreshold(v(kGTThresh), buffer, &lowRange);
  copyDisplayText(text, buffer);
}

void StripPlugin::parameterTouched(int tag) {
  if (tag == kHPFCut) {
    switchSectionOn(kHPFOn);
  } else if (tag == kLPFCut) {
    switchSectionOn(kLPFOn);
  } else if ((tag >= kLFFreq && tag <= kHFGain) || tag == indices.hfq) {
    switchSectionOn(kEQOn);
  } else if (tag >= kGTThresh && tag <= kGTRel) {
    switchSectionOn(kGateOn);
  } else if (tag >= kCPThresh && tag <= kCPMix) {
    switchSectionOn(kCompOn);
  }
}

void StripPlugin::switchSectionOn(int index) {
  // An exact 1.0 returns early, so a section already on is not set again and the display is not
  // refreshed.
  if (paramValues[index] == 1.0f) return;
  setParameter(index, 1.0f);
  updateDisplay();
}

}  // namespace hv::strip
