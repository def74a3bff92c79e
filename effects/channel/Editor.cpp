/*
 * Builds Channel's editor on the shared strip editor with Channel's layout, its six-meter routing
 * and the index of its gate range switch.
 */
#include "effects/channel/Editor.h"

#include "core/PluginBase.h"
#include "effects/channel/Layout.h"
#include "effects/channel/Parameters.h"

namespace hv::channel {
namespace {

constexpr MeterRouting kSixMeters = {
    .levels = {kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight},
    .reductions = {kMeterComp, kMeterLimiter},
    .loMeter = kLoMeter,
};

}  // namespace

Editor::Editor(PluginBase* plugin) : StripEditor(plugin, editorLayout(), kSixMeters, kGTLoThr) {}

}  // namespace hv::channel
