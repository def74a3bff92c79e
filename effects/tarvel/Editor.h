// Tarvel's editor: the strips' shared editor with Tarvel's layout and the
// shared five-meter refresh (input, compressor reduction, output; meter 3 is
// not read).
#pragma once

#include "effects/channel/StripEditor.h"
#include "effects/tarvel/Layout.h"
#include "effects/tarvel/Parameters.h"

namespace hv::tarvel {

using Editor = strip::StripEditorFor<
    editorLayout, fiveMeterRouting({kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight}, kMeterComp, kLoMeter),
    kGTLoThr>;

}  // namespace hv::tarvel
