// Quenby's editor: its layout table through the framework's builder and
// the five-meter refresh (input, mid-band gain reduction, output).
#pragma once

#include "editor/MeteredEditor.h"
#include "effects/quenby/Layout.h"
#include "effects/quenby/Parameters.h"

namespace hv::quenby {

using Editor = PlainMeteredEditor<editorLayout, fiveMeterRouting({kMeterInLeft, kMeterInRight, kMeterOutLeft,
                                                                  kMeterOutRight},
                                                                 kMeterGain, kLoMeter)>;

}  // namespace hv::quenby
