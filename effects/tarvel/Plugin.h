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

  void processSample(float* left, float* right, float* auxLeft, float* auxRight,
                     int index) override;

 private:
  void polarityAndMode(float& left, float& right) const;
};

}  // namespace hv::tarvel
