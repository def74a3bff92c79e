// The Gate's and the Expander's editor: their layout table through the
// framework's builder, the four-meter refresh, and the range flag that the
// Thresh pop-up reads, following LoThresh.
#pragma once

#include "editor/MeteredEditor.h"

namespace hv::gate {

class Editor : public MeteredEditor {
 public:
  Editor(PluginBase* plugin, const EditorLayout& layout);

  bool open(void* parent) override;
  bool isGateLowRange() const { return gateLowRange; }

 protected:
  void* formatterUserData(int id) override;
  void applyParameter(int index, float value) override;

 private:
  bool gateLowRange = false;  // LoThresh above 0: the threshold reads down to -80 dB
};

}  // namespace hv::gate
