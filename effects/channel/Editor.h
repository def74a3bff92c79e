// Channel's editor: its layout table through the framework's builder, the
// six-meter refresh (input, compressor and limiter reduction, output), the
// gate range flag that the GTThresh pop-up reads, and touched knobs
// switching their section on.
#pragma once

#include "editor/MeteredEditor.h"

namespace hv::channel {

class Editor : public MeteredEditor {
 public:
  explicit Editor(PluginBase* plugin);

  bool open(void* parent) override;
  // Also tells the plug-in, which switches the knob's section on.
  void controlTouched(CControl* control, bool show) override;
  bool isGateLowRange() const { return gateLowRange; }

 protected:
  void* formatterUserData(int id) override;
  void applyParameter(int index, float value) override;

 private:
  bool gateLowRange = false;  // GTLoThr above 0: the threshold reads down to -80 dB
};

}  // namespace hv::channel
