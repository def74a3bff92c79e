// The Expander: the keyed gate (effects/keyedgate) with a smoothed closed
// gain from Ratio (1:1 .. 10:1, so 0 .. -20 dB below the threshold) and no
// hold.
#pragma once

#include "core/FrameLoop.h"
#include "effects/expander/Parameters.h"
#include "effects/keyedgate/KeyedGate.h"

namespace hv::expander {

class Plugin final : public FrameLoop<Plugin, KeyedGate> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);
};

}  // namespace hv::expander
