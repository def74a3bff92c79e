// The Expander: the Gate's keyed gate with a smoothed closed gain from Ratio
// (1:1 .. 10:1, so 0 .. -20 dB below the threshold) and no hold.
#pragma once

#include "effects/expander/Parameters.h"
#include "effects/gate/Plugin.h"

namespace hv::expander {

class Plugin final : public FrameLoop<Plugin, gate::KeyedGate> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);
};

}  // namespace hv::expander
