/*
 * Implements the editor base. It registers with the effect, fills the access table, owns the frame
 * and releases it on close, and guards idle against reentry. It also forwards edit gestures and
 * redraw requests to the host or the frame.
 */
#include "AEffGUIEditor.h"

#include "AudioEffectX.h"
#include "CFrame.h"

// One knob mode is shared by every editor instance in the library.
VstInt32 AEffGUIEditor::knobMode = kLinearMode;

namespace hv::gui {
void fillEditorAccess(HvEditorAccess& access, AEffGUIEditor& editor);
}

AEffGUIEditor::AEffGUIEditor(AudioEffect* effect) : AEffEditor(effect) {
  if (effect != nullptr) effect->setEditor(this);
  hv::gui::fillEditorAccess(access, *this);
}

AEffGUIEditor::~AEffGUIEditor() {
  // Closing here releases a frame that is still held at destruction.
  if (frame != nullptr) close();
}

bool AEffGUIEditor::getRect(ERect** area) {
  *area = &rect;
  return true;
}

bool AEffGUIEditor::open(void* ptr) {
  AEffEditor::open(ptr);
  return true;
}

void AEffGUIEditor::close() {
  AEffEditor::close();
  // Clearing frame before forget means idle, draw, key and vendorSpecific calls made during the
  // release find no frame.
  if (CFrame* closing = frame) {
    frame = nullptr;
    closing->forget();
  }
}

void AEffGUIEditor::idle() {
  // inIdle blocks reentry if frame->idle leads back into idle.
  if (inIdle || frame == nullptr) return;
  inIdle = true;
  frame->idle();
  inIdle = false;
}

void AEffGUIEditor::doIdleStuff() {
  // This uses the same flag as idle, so no host idle request is sent while a frame idle runs.
  if (inIdle || effect == nullptr) return;
  inIdle = true;
  effect->callHost(audioMasterIdle);
  inIdle = false;
}

bool AEffGUIEditor::onKeyDown(VstKeyCode& keyCode) {
  // Only a frame result of 1 counts as handled.
  return frame != nullptr && frame->onKeyDown(keyCode) == 1;
}

bool AEffGUIEditor::onKeyUp(VstKeyCode& keyCode) {
  return frame != nullptr && frame->onKeyUp(keyCode) == 1;
}

bool AEffGUIEditor::setKnobMode(VstInt32 mode) {
  knobMode = mode;
  return true;
}

int32_t AEffGUIEditor::getKnobMode() const { return knobMode; }

void AEffGUIEditor::setParameter(VstInt32, float) {}

void AEffGUIEditor::draw(ERect* area) {
  if (frame == nullptr) return;
  if (area == nullptr)
    frame->invalidRect(frame->getViewSize());
  else
    frame->invalidRect(CRect(area->left, area->top, area->right, area->bottom));
}

namespace {

// Only tags 0..numParams-1 pass; other tags are dropped silently.
bool isParameterTag(AudioEffect* effect, int32_t index) {
  return effect != nullptr && index >= 0 && index < effect->getAeffect()->numParams;
}

}  // namespace

void AEffGUIEditor::beginEdit(int32_t index) {
  if (!isParameterTag(effect, index)) return;
  // This prefers AudioEffectX's own beginEdit; a plain AudioEffect sends audioMasterBeginEdit
  // directly.
  if (auto* effectX = dynamic_cast<AudioEffectX*>(effect))
    effectX->beginEdit(index);
  else
    effect->callHost(audioMasterBeginEdit, index);
}

void AEffGUIEditor::endEdit(int32_t index) {
  if (!isParameterTag(effect, index)) return;
  if (auto* effectX = dynamic_cast<AudioEffectX*>(effect))
    effectX->endEdit(index);
  else
    effect->callHost(audioMasterEndEdit, index);
}

VstIntPtr AEffGUIEditor::vendorSpecific(VstInt32 index, VstIntPtr, void*, float) {
  // The table's address goes back as the integer result, and only while a frame exists.
  if (index == kHvEditorAccessMagic && frame != nullptr) return reinterpret_cast<VstIntPtr>(&access);
  return 0;
}
