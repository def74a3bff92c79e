/*
 * Builds the Compressor's editor over the plug-in's defaults and settings.
 */
#include "effects/compressor/Editor.h"

#include "core/PluginBase.h"
#include "effects/compressor/Layout.h"
#include "effects/compressor/Parameters.h"

namespace hv::compressor {

// Four level meters and the gain meter are routed, with LoMeter as the meter range switch.
Editor::Editor(PluginBase* plugin)
    : MeteredEditor(plugin, plugin->paramDefaults.get(), &plugin->settings, editorLayout(),
                    fiveMeterRouting({kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight},
                                     kMeterGain, kLoMeter)) {}

}  // namespace hv::compressor
