// The Tarvel strip: the shared strip without a limiter or latency, with two
// polarity switches and an input-mode switch between the input meters and
// the input filters, and five meters.
#pragma once

#include "effects/channel/StripPlugin.h"
#include "effects/tarvel/Parameters.h"

namespace hv::tarvel {

class Plugin : public StripPlugin {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

 private:
  // Polarity, then the input mode.
  void afterInputGain(float& left, float& right) override;
};

}  // namespace hv::tarvel
