// Private extensions between the suite's plug-ins and its own test host,
// carried over the VST 2.4 vendor-specific opcodes. Other hosts never send
// our magic numbers and answer 0 to ours, so for them nothing changes.
//
// Everything here is plain C layout: the host and the plug-in are built
// separately and meet only through these records.
#pragma once

#include <cstdint>

#include "AEffect.h"

// Host to plug-in: dispatcher(effVendorSpecific, kHvEditorAccessMagic, 0, 0, 0)
// returns a HvEditorAccess* while the editor is open, else 0.
constexpr VstInt32 kHvEditorAccessMagic = fourCharId('H', 'V', 'e', 'd');

// Host to plug-in: dispatcher(effVendorSpecific, kHvOffscreenEditorMagic, 0, 0, 0)
// returns 1 when the effect has an editor that only draws offscreen (the
// Linux libraries). Such an editor is not offered to hosts: no has-editor
// flag, and the editor opcodes are refused until this request arrives; from
// then on this instance answers them, and the editor is driven through
// kHvEditorAccessMagic. Returns 0 where the editor is a real window.
constexpr VstInt32 kHvOffscreenEditorMagic = fourCharId('H', 'V', 'o', 'e');

// Plug-in to host: callback(audioMasterVendorSpecific, kHvDialogMagic, 0, &request, 0).
// The host answers kHvDialogOk or kHvDialogCancel, or 0 when it does not serve dialogs.
constexpr VstInt32 kHvDialogMagic = fourCharId('H', 'V', 'd', 'l');

// Mouse buttons and modifiers of scripted input (one bit each).
enum HvInputButtons : int32_t {
  kHvLeftButton = 1 << 0,
  kHvMiddleButton = 1 << 1,
  kHvRightButton = 1 << 2,
  kHvShift = 1 << 3,
  kHvControl = 1 << 4,
  kHvAlt = 1 << 5,
  kHvDoubleClick = 1 << 6,
};

struct HvEditorAccess {
  int32_t structSize;  // sizeof(HvEditorAccess), for compatibility checks
  void* context;       // passed back as the first argument of every call
  // Current frame size in pixels.
  void (*getSize)(void* context, int32_t* width, int32_t* height);
  // Draws the whole frame into 32-bit premultiplied ARGB pixels (native byte
  // order, as cairo's ARGB32 format); returns 0 on failure.
  int32_t (*render)(void* context, uint32_t* pixels, int32_t width, int32_t height,
                    int32_t strideBytes);
  // Pointer events at frame coordinates; buttons from HvInputButtons.
  void (*mouseDown)(void* context, int32_t x, int32_t y, int32_t buttons);
  void (*mouseUp)(void* context, int32_t x, int32_t y, int32_t buttons);
  void (*mouseMove)(void* context, int32_t x, int32_t y, int32_t buttons);
  void (*mouseLeave)(void* context);
  // Wheel turn in the window system's units (120 per notch).
  void (*wheel)(void* context, int32_t x, int32_t y, int32_t delta, int32_t buttons);
  // A key as the host's editor-key opcodes deliver it; returns 1 when used.
  int32_t (*key)(void* context, int32_t character, int32_t virtualKey, int32_t modifiers);
};

enum HvDialogKind : int32_t {
  kHvDialogSaveFile = 1,
  kHvDialogOpenFile = 2,
  kHvDialogMessage = 3,
};

enum HvDialogAnswer : int32_t {
  kHvDialogCancel = -1,
  kHvDialogOk = 1,
};

enum HvMessageIcon : int32_t {
  kHvIconInformation = 1,
  kHvIconWarning = 2,
};

// All texts UTF-8 and terminated; unused ones are null.
struct HvDialogRequest {
  int32_t structSize;
  int32_t kind;              // HvDialogKind
  const char* title;         // dialog title, or message-box caption
  const char* message;       // message-box text
  int32_t icon;              // HvMessageIcon, message boxes only
  const char* filterName;    // e.g. "Channel (*.q01)"
  const char* filterPattern; // e.g. "*.q01"
  const char* defaultExtension;
  const char* initialFolder;
  const char* initialName;   // proposed file name (save)
  char* resultPath;          // out: chosen path (file dialogs)
  int32_t resultCapacity;    // bytes available in resultPath
};
