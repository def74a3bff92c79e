// The editor both channel strips share: their layout through the framework's
// builder with their meter routing, the gate range flag that the GTThresh
// pop-up reads, and touched knobs switching their section on.
#pragma once

#include "editor/MeteredEditor.h"

namespace hv::strip {

class StripEditor : public MeteredEditor {
 public:
  // `gtLoThr`: the strip's index of the gate range switch.
  StripEditor(PluginBase* plugin, const EditorLayout& layout, const MeterRouting& routing, int gtLoThr);

  bool open(void* parent) override;
  // Also tells the plug-in, which switches the knob's section on.
  void controlTouched(CControl* control, bool show) override;
  bool isGateLowRange() const { return gateLowRange; }

 protected:
  void* formatterUserData(int id) override;
  void applyParameter(int index, float value) override;

 private:
  const int gtLoThr;
  bool gateLowRange = false;  // GTLoThr above 0: the threshold reads down to -80 dB
};

}  // namespace hv::strip
