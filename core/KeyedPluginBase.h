// Base of the keyed dynamics (the Compressor, the Gate and the Expander):
// their first six parameters and first three smoothers agree, and so do the
// input gain and the detector key built from them. `Table` is the effect's
// parameter table, whose switch rows the key reads on every frame. Header
// only, like its base.
#pragma once

#include "core/KeyedParameters.h"
#include "core/SmoothedPluginBase.h"
#include "dsp/KeyHighPass.h"

namespace hv {

template <int kSmootherCount, const auto& Table>
class KeyedPluginBase : public SmoothedPluginBase<kSmootherCount> {
 public:
  using SmoothedPluginBase<kSmootherCount>::SmoothedPluginBase;

 protected:
  void applyInputGain(float& left, float& right) {
    this->applyGain(left, right, keyed::kInput, keyed::kSmoothInput);
  }

  // The key: inputs 3 and 4 as they arrive, or the main pair after its gain;
  // trimmed, then high-passed at the Low Cut. The input meters (0 and 1)
  // take the key while listening, else the main pair. Returns Listen, read
  // once so that the meters and the output agree.
  bool detectorKey(float left, float right, float auxLeft, float auxRight, float& keyLeft,
                   float& keyRight) {
    const float trim = this->smoothedUnits(keyed::kTrim, keyed::kSmoothTrim);
    const bool external = this->template isOnOf<Table, keyed::kExternal>();
    keyLeft = (external ? auxLeft : left) * trim;
    keyRight = (external ? auxRight : right) * trim;
    // The cut-off counts only where the sections take it.
    if (keyFilter.coefficientsDue()) keyFilter.setCutoff(this->units(keyed::kLowCut), this->getSampleRate());
    keyFilter.process(keyLeft, keyRight);
    const bool listen = this->template isOnOf<Table, keyed::kListen>();
    this->meters.gatherLevel(0, listen ? keyLeft : left);
    this->meters.gatherLevel(1, listen ? keyRight : right);
    return listen;
  }

 private:
  KeyHighPass keyFilter;
};

}  // namespace hv
