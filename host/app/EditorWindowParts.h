// The pieces of the Windows editor host (EditorWindows.cpp) by job: input as
// window messages, answers to the plug-ins' dialogs, and the window's picture.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EditorScript.h"
#include "Options.h"

namespace hv::host::app {

// Input (EditorWindowInput.cpp).

// The Windows key of a VST key code, or of its character.
WORD windowsKey(int32_t virtualKey, int32_t character);
// Keys for the next popup menu; deliverMenuKeys hands them to it once it
// shows (the host window's timer calls it).
extern std::vector<WORD> pendingMenuKeys;
void deliverMenuKeys();

// Mouse, wheel and keys as window messages to the editor's window.
class WindowInput : public InputSink {
 public:
  explicit WindowInput(HWND target) : target(target) {}
  void mouseDown(int x, int y, int32_t buttons) override;
  void mouseUp(int x, int y, int32_t buttons) override;
  void mouseMove(int x, int y, int32_t buttons) override;
  void mouseLeave() override;
  void wheel(int x, int y, int delta, int32_t buttons) override;
  void key(int32_t character, int32_t virtualKey, int32_t modifiers) override;

 private:
  HWND target;
};

// Dialogs (EditorDialogs.cpp).

// The plug-ins' message boxes and file dialogs are modal on this thread and
// would stop the script. A watcher on its own thread answers them as the
// Linux host does: message boxes OK, file dialogs with the given path or
// cancel, and remembers their texts for printing.
class DialogWatcher {
 public:
  explicit DialogWatcher(const Options& options);
  ~DialogWatcher();
  DialogWatcher(const DialogWatcher&) = delete;
  DialogWatcher& operator=(const DialogWatcher&) = delete;

  std::vector<std::string> answered();

 private:
  void watch();
  static BOOL CALLBACK visit(HWND window, LPARAM self);
  void answer(HWND dialog);

  const DWORD uiThread;
  const std::wstring savePath;
  const std::wstring openPath;
  std::atomic<bool> stopping{false};
  HWND lastAnswered = nullptr;
  std::mutex mutex;
  std::vector<std::string> seen;
  std::thread worker;
};

// The picture (EditorPicture.cpp).

// The window's picture as ARGB pixels, for editors that cannot render themselves.
bool captureWindow(HWND window, int width, int height, std::vector<uint32_t>& pixels);

}  // namespace hv::host::app
