// The Gate's and the Expander's editor: their layout table through the
// framework's builder, the four-meter refresh, and the range flag that the
// Thresh pop-up reads, following LoThresh.
#pragma once

#include "editor/MeteredEditor.h"

namespace hv::gate {

class Editor : public SwitchFlagEditor {
 public:
  Editor(PluginBase* plugin, const EditorLayout& layout);

  // LoThresh above 0: the threshold reads down to -80 dB.
  bool isGateLowRange() const { return isFlagSet(); }
};

}  // namespace hv::gate
