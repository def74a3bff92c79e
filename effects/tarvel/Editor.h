// Tarvel's editor: the strips' shared editor with Tarvel's layout and the
// shared five-meter refresh (input, compressor reduction, output).
#pragma once

#include "effects/channel/StripEditor.h"

namespace hv::tarvel {

class Editor : public strip::StripEditor {
 public:
  explicit Editor(PluginBase* plugin);
};

}  // namespace hv::tarvel
