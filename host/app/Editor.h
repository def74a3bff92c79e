// --editor-png: opens the editor of a loaded, resumed effect, runs the
// script, writes the picture and prints the automation that arrived.
// Linux: offscreen through HvEditorAccess. Windows: inside a top-level host
// window, input as window messages, the picture from HvEditorAccess where
// offered, else from the window. Returns the process exit code.
#pragma once

#include <ostream>

#include "Options.h"
#include "host/Instance.h"

namespace hv::host::app {

int runEditor(Instance& instance, const Options& options, std::ostream& out, std::ostream& err);

// Writes 32-bit premultiplied ARGB pixels (native order) as PNG.
bool writePng(const std::string& path, const uint32_t* pixels, int width, int height,
              int strideBytes);

}  // namespace hv::host::app
