/*
 * Builds Tarvel's editor from the shared strip editor with Tarvel's layout, the five-meter routing
 * of kMeterComp and kLoMeter, and kGTLoThr.
 */
#include "effects/tarvel/Editor.h"

#include "core/PluginBase.h"
#include "effects/tarvel/Layout.h"
#include "effects/tarvel/Parameters.h"

namespace hv::tarvel {
namespace {

// Meter 3 is not read.
constexpr MeterRouting kFiveMeters =
    fiveMeterRouting({kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight}, kMeterComp, kLoMeter);

}  // namespace

Editor::Editor(PluginBase* plugin) : StripEditor(plugin, editorLayout(), kFiveMeters, kGTLoThr) {}

}  // namespace hv::tarvel
