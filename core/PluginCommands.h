// The editor commands that arrive through setParameter at indices beyond the
// parameters: 1000 the logo menu, 1001 the global settings, 1002 the meter
// range toggle. Any other index does nothing.
#pragma once

#include "vst/AEffect.h"

namespace hv {

class PluginBase;

void runCommand(PluginBase& plugin, VstInt32 index, float value);

}  // namespace hv
