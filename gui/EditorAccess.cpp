// The HvEditorAccess table: our own host sizes, renders and drives an open
// editor through it, with the same input a frame window delivers.
#include "AEffGUIEditor.h"
#include "CFrame.h"

namespace hv::gui {

namespace {

// The context is the editor that fillEditorAccess stored. A null context or an editor without a
// frame gives null, and each entry point then does nothing or reports 0.
CFrame* frameOf(void* context) {
  return context != nullptr ? static_cast<AEffGUIEditor*>(context)->getFrame() : nullptr;
}

void getSize(void* context, int32_t* width, int32_t* height) {
  CFrame* frame = frameOf(context);
  // Null out-pointers are skipped, so a caller may ask for one dimension only.
  if (width != nullptr) *width = frame != nullptr ? frame->getViewSize().width() : 0;
  if (height != nullptr) *height = frame != nullptr ? frame->getViewSize().height() : 0;
}

int32_t render(void* context, uint32_t* pixels, int32_t width, int32_t height,
               int32_t strideBytes) {
  CFrame* frame = frameOf(context);
  // The result is 1 only when a frame exists and its render reports success.
  return frame != nullptr && frame->render(pixels, width, height, strideBytes) ? 1 : 0;
}

void mouseDown(void* context, int32_t x, int32_t y, int32_t buttons) {
  if (CFrame* frame = frameOf(context)) {
    // The guard object lives for exactly the dispatch of this event to the frame.
    CFrame::ScriptedInput scripted(*frame);
    CPoint where(x, y);
    frame->onMouseDown(where, buttons);
  }
}

void mouseUp(void* context, int32_t x, int32_t y, int32_t buttons) {
  if (CFrame* frame = frameOf(context)) {
    CFrame::ScriptedInput scripted(*frame);
    CPoint where(x, y);
    frame->onMouseUp(where, buttons);
  }
}

void mouseMove(void* context, int32_t x, int32_t y, int32_t buttons) {
  if (CFrame* frame = frameOf(context)) {
    CFrame::ScriptedInput scripted(*frame);
    CPoint where(x, y);
    frame->onMouseMoved(where, buttons);
  }
}

void mouseLeave(void* context) {
  // Leaving takes no ScriptedInput guard, unlike the other mouse entries.
  if (CFrame* frame = frameOf(context)) frame->onMouseLeave();
}

void wheel(void* context, int32_t x, int32_t y, int32_t delta, int32_t buttons) {
  if (CFrame* frame = frameOf(context)) {
    CFrame::ScriptedInput scripted(*frame);
    // Whole notches, as the window delivers them: a finer delta is no turn.
    auto distance = static_cast<float>(delta / 120);
    // A delta of 240 reaches the views as 2.0. A delta of -119 truncates to 0 and still calls
    // onWheel.
    frame->onWheel(CPoint(x, y), distance, buttons);
  }
}

int32_t key(void* context, int32_t character, int32_t virtualKey, int32_t modifiers) {
  if (frameOf(context) == nullptr) return 0;
  CFrame::ScriptedInput scripted(*frameOf(context));
  // The virtual key and the modifiers are narrowed to one byte each to fit the key code.
  VstKeyCode keyCode{character, static_cast<unsigned char>(virtualKey),
                     static_cast<unsigned char>(modifiers)};
  // Keys go to the editor rather than to the frame, and its answer is folded to 1 or 0.
  return static_cast<AEffGUIEditor*>(context)->onKeyDown(keyCode) ? 1 : 0;
}

// Buttons and modifiers are passed through unconverted, which is correct only while these toolkit
// bits equal the table's; this breaks the build if they drift apart.
static_assert(kLButton == kHvLeftButton && kMButton == kHvMiddleButton &&
              kRButton == kHvRightButton && kShift == kHvShift && kControl == kHvControl &&
              kAlt == kHvAlt && kDoubleClick == kHvDoubleClick);

}  // namespace

void fillEditorAccess(HvEditorAccess& access, AEffGUIEditor& editor) {
  // Records the table's size for the receiver.
  access.structSize = static_cast<int32_t>(sizeof(HvEditorAccess));
  // The context is a raw pointer to the editor, so the editor must outlive every use of the table.
  access.context = &editor;
  access.getSize = getSize;
  access.render = render;
  access.mouseDown = mouseDown;
  access.mouseUp = mouseUp;
  access.mouseMove = mouseMove;
  access.mouseLeave = mouseLeave;
  access.wheel = wheel;
  access.key = key;
}

}  // namespace hv::gui
