// What a frame asks of the editor that owns it.
#pragma once

#include <cstdint>

#include "CEvents.h"

class CFrame;

class VSTGUIEditorInterface {
 public:
  virtual ~VSTGUIEditorInterface() = default;

  // Keeps the host alive during long operations of the toolkit.
  virtual void doIdleStuff() {}
  // The library-wide knob mode (kLinearMode, kCircularMode, kRelativCircularMode).
  virtual int32_t getKnobMode() const { return kLinearMode; }
  // Around every user gesture on the control with this tag.
  virtual void beginEdit(int32_t /*tag*/) {}
  virtual void endEdit(int32_t /*tag*/) {}
  // Whether the frame window takes the keyboard focus from an ancestor window
  // when the mouse moves over it, so that the host's wheel messages reach it.
  virtual bool takesFocusOnHover() const { return false; }

  CFrame* getFrame() const { return frame; }

 protected:
  CFrame* frame = nullptr;  // null while the editor is closed
};
