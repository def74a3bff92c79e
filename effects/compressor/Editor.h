// The Compressor's editor: its layout table through the framework's builder
// and the five-meter refresh (input, gain reduction, output).
#pragma once

#include "editor/MeteredEditor.h"

namespace hv::compressor {

class Editor : public MeteredEditor {
 public:
  explicit Editor(PluginBase* plugin);
};

}  // namespace hv::compressor
