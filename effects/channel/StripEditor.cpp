/*
 * Forwards each touch report first to the switch-flag editor, which shows or hides the pop-up,
 * then to the plug-in by the control's tag. The plug-in may then switch that control's section on.
 */
#include "effects/channel/StripEditor.h"

#include "CControl.h"
#include "core/PluginBase.h"
#include "effects/channel/StripLayout.h"

namespace hv::strip {

StripEditor::StripEditor(PluginBase* plugin, const EditorLayout& layout, const MeterRouting& routing,
                         int gtLoThr)
    : SwitchFlagEditor(plugin, layout, routing, gtLoThr, kUserDataGateLowRange) {}

void StripEditor::controlTouched(CControl* control, bool show) {
  SwitchFlagEditor::controlTouched(control, show);
  // Sent on release as well, since show is not checked.
  plugin->parameterTouched(control->getTag());
}

}  // namespace hv::strip
