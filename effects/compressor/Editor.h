// The Compressor's editor: its layout table through the framework's builder and
// the five-meter refresh (input, gain reduction, output).
#pragma once

#include "editor/MeteredEditor.h"
#include "effects/compressor/Layout.h"
#include "effects/compressor/Parameters.h"

namespace hv::compressor {

using Editor = PlainMeteredEditor<editorLayout, fiveMeterRouting({kMeterInLeft, kMeterInRight, kMeterOutLeft,
                                                                  kMeterOutRight},
                                                                 kMeterGain, kLoMeter)>;

}  // namespace hv::compressor
