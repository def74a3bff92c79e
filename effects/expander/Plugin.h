// The Expander: the Gate's plug-in with a smoothed closed gain from Ratio
// (1:1 .. 10:1, so 0 .. -20 dB below the threshold) and no hold.
#pragma once

#include "effects/gate/Plugin.h"

namespace hv::expander {

const gate::Variant& expanderVariant();

class Plugin : public gate::Plugin {
 public:
  explicit Plugin(audioMasterCallback audioMaster) : gate::Plugin(audioMaster, expanderVariant()) {}
};

}  // namespace hv::expander
