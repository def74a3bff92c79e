/*
 * Builds the keyed-gate editor on top of the switch-flag editor base.
 */
#include "effects/gate/Editor.h"

#include "effects/gate/Layout.h"

namespace hv::gate {

// The four meters start at kLoMeter, and the flag follows LoThresh for the Thresh pop-up.
Editor::Editor(PluginBase* plugin, const EditorLayout& layout)
    : SwitchFlagEditor(plugin, layout, fourMeterRouting(kLoMeter), kLoThresh, kUserDataGateLowRange) {}

}  // namespace hv::gate
