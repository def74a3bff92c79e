/*
 * Builds Quenby's editor on the plug-in's parameter defaults and settings, with the layout table
 * and a routing of the four level meters plus the gain meter.
 */
#include "effects/quenby/Editor.h"

#include "core/PluginBase.h"
#include "effects/quenby/Layout.h"
#include "effects/quenby/Parameters.h"

namespace hv::quenby {

Editor::Editor(PluginBase* plugin)
    : MeteredEditor(plugin, plugin->paramDefaults.get(), &plugin->settings, editorLayout(),
                    fiveMeterRouting({kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight},
                                     kMeterGain, kLoMeter)) {}

}  // namespace hv::quenby
