// Channel's editor: the strips' shared editor with Channel's layout and its
// six-meter refresh (input, compressor and limiter reduction, output).
#pragma once

#include "effects/channel/Layout.h"
#include "effects/channel/Parameters.h"
#include "effects/channel/StripEditor.h"

namespace hv::channel {

using Editor = strip::StripEditorFor<editorLayout,
                                     MeterRouting{.levels = {kMeterInLeft, kMeterInRight, kMeterOutLeft, kMeterOutRight},
                                                  .reductions = {kMeterComp, kMeterLimiter},
                                                  .loMeter = kLoMeter},
                                     kGTLoThr>;

}  // namespace hv::channel
