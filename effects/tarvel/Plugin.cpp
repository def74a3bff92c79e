#include "effects/tarvel/Plugin.h"

#include "effects/tarvel/Editor.h"

namespace hv::tarvel {

// Meter 3 is not fed: it rests and reads 0.
Plugin::Plugin(audioMasterCallback audioMaster)
    : StripPlugin(audioMaster, tarvelInfo(), {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},
                  {tarvelParameters(), kNumParams}, kStripIndices) {
  setEditor(new Editor(this));
}

}  // namespace hv::tarvel
