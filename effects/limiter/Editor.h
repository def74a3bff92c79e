// The Limiter's editor: its layout table through the framework's builder and
// the five-meter refresh (input, limiter gain, output).
#pragma once

#include "editor/MeteredEditor.h"

namespace hv::limiter {

class Editor : public MeteredEditor {
 public:
  explicit Editor(PluginBase* plugin);
};

}  // namespace hv::limiter
