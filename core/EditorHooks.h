// What the core asks of an open editor: the control values it shows and the
// host window that owns dialogs. The editor framework registers itself.
#pragma once

#include "vst/AEffect.h"

namespace hv {

class EditorHooks {
 public:
  // Shows a stored parameter value on the editor's control and pop-up.
  virtual void setParameter(VstInt32 index, float value) = 0;
  // The window the host gave the editor; null while it is closed.
  virtual void* dialogOwnerWindow() = 0;

 protected:
  ~EditorHooks() = default;
};

}  // namespace hv
