// The editor both channel strips share: their layout through the framework's
// builder with their meter routing, the gate range flag that the GTThresh
// pop-up reads, and touched knobs switching their section on.
#pragma once

#include "editor/MeteredEditor.h"

namespace hv::strip {

class StripEditor : public SwitchFlagEditor {
 public:
  // `gtLoThr`: the strip's index of the gate range switch.
  StripEditor(PluginBase* plugin, const EditorLayout& layout, const MeterRouting& routing, int gtLoThr);

  // Also tells the plug-in, which switches the knob's section on.
  void controlTouched(CControl* control, bool show) override;
  // GTLoThr above 0: the threshold reads down to -80 dB.
  bool isGateLowRange() const { return isFlagSet(); }
};

// A strip's editor: `using Editor = strip::StripEditorFor<editorLayout, routing, kGTLoThr>;`.
template <const EditorLayout& (*LayoutTable)(), MeterRouting Routing, int GtLoThr>
class StripEditorFor final : public StripEditor {
 public:
  explicit StripEditorFor(PluginBase* plugin) : StripEditor(plugin, LayoutTable(), Routing, GtLoThr) {}
};

}  // namespace hv::strip
