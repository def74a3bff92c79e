// Channel's editor: the strips' shared editor with Channel's layout and its
// six-meter refresh (input, compressor and limiter reduction, output).
#pragma once

#include "effects/channel/StripEditor.h"

namespace hv::channel {

class Editor : public strip::StripEditor {
 public:
  explicit Editor(PluginBase* plugin);
};

}  // namespace hv::channel
