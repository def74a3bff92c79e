// The suite's global settings as one instance holds them; the editor and
// the logo menu receive a pointer to this record.
#pragma once

#include "core/Relaxed.h"

namespace hv {

struct GlobalSettings {
  Relaxed<bool> enableHardClip{true};    // clip outputs at +3 dBFS
  Relaxed<bool> enableSlowMeters{true};  // meter fall step 0.01 instead of 0.08
  Relaxed<float> scalingFactor{1.0f};    // editor scale, 1.0 to 2.0 in steps of 0.125
};

// One flag for every instance in this loaded library: the editor window takes
// the keyboard focus under the mouse so that the wheel reaches the knobs.
extern Relaxed<bool> enableMouseWheel;

}  // namespace hv
