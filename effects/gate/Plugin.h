// The Gate: a stereo noise gate keyed by the main input or by inputs 3 and 4,
// with key trim, key high-pass, Listen, four meters and a 40 ms bypass
// crossfade; the keyed gate (effects/keyedgate) with Attack and Hold, whose
// closed gate is silent.
#pragma once

#include "core/FrameLoop.h"
#include "effects/gate/Parameters.h"
#include "effects/keyedgate/KeyedGate.h"

namespace hv::gate {

class Plugin final : public FrameLoop<Plugin, KeyedGate> {
 public:
  explicit Plugin(audioMasterCallback audioMaster);
};

}  // namespace hv::gate
