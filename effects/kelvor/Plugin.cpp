#include "effects/kelvor/Plugin.h"

#include "effects/kelvor/Window.h"

namespace hv::kelvor {

// The filters keep no tilt range until the host sets the sample rate, as
// hosts do before they process.
Plugin::Plugin(audioMasterCallback audioMaster) : FrameLoop(audioMaster, kEffect) { setEditor(new Editor(this)); }

void Plugin::applySampleRate(float rate) {
  for (TiltFilter* filter : {&leftTilt, &rightTilt}) {
    filter->sampleRate = rate;
    filter->rangeDb = kTiltRangeDb;
  }
}

}  // namespace hv::kelvor
