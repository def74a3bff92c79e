// The Limiter's editor: its layout table through the framework's builder and
// the five-meter refresh (input, limiter gain, output).
#pragma once

#include "editor/MeteredEditor.h"
#include "effects/limiter/Layout.h"
#include "effects/limiter/Parameters.h"

namespace hv::limiter {

using Editor = PlainMeteredEditor<editorLayout, fiveMeterRouting({kMeterInLeft, kMeterInRight, kMeterOutLeft,
                                                                  kMeterOutRight},
                                                                 kMeterGain, kLoMeter)>;

}  // namespace hv::limiter
