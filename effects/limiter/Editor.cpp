/*
 * Builds the Limiter's editor from its layout and a five-meter routing.
 */
#include "effects/limiter/Editor.h"

#include "core/PluginBase.h"
#include "effects/limiter/Layout.h"
#include "effects/limiter/Parameters.h"

namespace hv::limiter {
namespace {

// Four level meters plus the limiter's gain meter, with LoMeter as the routing's switch.
constexpr MeterRouting kFiveMeters =
    fiveMeterRouting({kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight}, kMeterGain, kLoMeter);

}  // namespace

Editor::Editor(PluginBase* plugin)
    : MeteredEditor(plugin, plugin->paramDefaults.get(), &plugin->settings, editorLayout(), kFiveMeters) {}

}  // namespace hv::limiter
