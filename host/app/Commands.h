// What hv-host does once its command line is read: compare two renders,
// benchmark effects, or load one effect, print it, render through it and
// picture its editor. Returns the process exit code.
#pragma once

#include <ostream>

#include "Options.h"

namespace hv::host::app {

int runCommand(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace hv::host::app
