// The Tarvel strip: the shared strip without a limiter or latency, with two
// polarity switches and an input-mode switch between the input meters and
// the input filters, and five meters.
#pragma once

#include "core/FrameLoop.h"
#include "effects/strip/StripPlugin.h"
#include "effects/tarvel/Parameters.h"

namespace hv::tarvel {

class Plugin final : public FrameLoop<Plugin, StripPlugin> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);

  void processFrame(float& left, float& right, float auxLeft, float auxRight);

 private:
  // Polarity, then the input mode.
  void inputMode(float& left, float& right);
};

}  // namespace hv::tarvel
