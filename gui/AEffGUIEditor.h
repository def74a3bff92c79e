// The editor base of the toolkit: an AEffEditor that owns a CFrame.
//
// - The constructor registers the editor with the effect (setEditor) and
//   starts OLE for the thread on Windows; the destructor ends it only on that
//   thread and only if it started.
// - getRect answers `rect`; an editor sets it in its constructor and in open.
// - open stores the host's window (call it last in an editor's open, after
//   the frame and every view exist); close withdraws the window first, then
//   deletes the frame with every view in it.
// - idle redraws through the frame; nothing without a frame, nothing while an
//   idle is already running.
// - Knob mode is one value for the whole library (setKnobMode).
// - beginEdit/endEdit of controls reach the host through the effect
//   (AudioEffectX::beginEdit/endEdit) for parameter tags (0..numParams-1).
// - vendorSpecific answers kHvEditorAccessMagic with the HvEditorAccess table
//   (size, render, scripted input) while a frame exists.
#pragma once

#include "AEffEditor.h"
#include "HvExtensions.h"
#include "Platform.h"
#include "VSTGUIEditorInterface.h"

class AEffGUIEditor : public AEffEditor, public VSTGUIEditorInterface {
 public:
  explicit AEffGUIEditor(AudioEffect* effect);
  ~AEffGUIEditor() override;

  bool getRect(ERect** rect) override;
  bool open(void* ptr) override;
  void close() override;
  void idle() override;
  bool onKeyDown(VstKeyCode& keyCode) override;
  bool onKeyUp(VstKeyCode& keyCode) override;
  bool setKnobMode(VstInt32 mode) override;
  VstIntPtr vendorSpecific(VstInt32 index, VstIntPtr value, void* ptr, float opt) override;

  // Called by the effect with a parameter's new value; nothing here.
  virtual void setParameter(VstInt32 index, float value);
  // Repaints the area (null: everything) at the next idle.
  virtual void draw(ERect* area);

  int32_t getKnobMode() const override;
  void beginEdit(int32_t index) override;
  void endEdit(int32_t index) override;
  // Sends the host an idle request (audioMasterIdle), unless an idle runs.
  void doIdleStuff() override;

 protected:
  ERect rect{};

 private:
  static VstInt32 knobMode;
  bool inIdle = false;
  hv::gui::OleScope ole;
  HvEditorAccess access{};
};
