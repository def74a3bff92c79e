// Quenby's editor: its layout table through the framework's builder and the
// five-meter refresh (input, mid-band gain reduction, output).
#pragma once

#include "editor/MeteredEditor.h"

namespace hv::quenby {

class Editor : public MeteredEditor {
 public:
  explicit Editor(PluginBase* plugin);
};

}  // namespace hv::quenby
