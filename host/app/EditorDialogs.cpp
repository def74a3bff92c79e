// Answers to the plug-ins' message boxes and file dialogs, from a thread
// of their own.
#include "EditorWindowParts.h"

#include "base/Text.h"

namespace hv::host::app {

namespace {

// Windows numbers a message box's text 0xffff; wine numbers it 100.
constexpr int kMessageTextIds[] = {0xffff, 100};
constexpr int kFileNameBox = 0x47c;  // the explorer-style name box
// The name box of older-style file dialogs, tried when the explorer-style one is absent.
constexpr int kOldFileNameEdit = 0x480;

// Texts longer than the buffer are cut.
std::wstring windowText(HWND window) {
  wchar_t buffer[1024] = {};
  GetWindowTextW(window, buffer, 1023);
  return buffer;
}

}  // namespace

// uiThread is the constructing thread, so the watcher must be built on the thread owning the
// plug-ins' windows; the worker starts polling at once.
DialogWatcher::DialogWatcher(const Options& options)
    : uiThread(GetCurrentThreadId()),
      savePath(fromUtf8(options.answerSave)),
      openPath(fromUtf8(options.answerOpen)),
      worker([this] { watch(); }) {}

// The worker sees stopping on its next pass, about 50 ms later at most, and join waits for it.
DialogWatcher::~DialogWatcher() {
  stopping = true;
  worker.join();
}

// A copy taken under the lock, as the worker may be appending meanwhile.
std::vector<std::string> DialogWatcher::answered() {
  std::lock_guard<std::mutex> lock(mutex);
  return seen;
}

// Each 50 ms pass enumerates the top-level windows of the UI thread.
void DialogWatcher::watch() {
  while (!stopping) {
    EnumThreadWindows(uiThread, &DialogWatcher::visit, reinterpret_cast<LPARAM>(this));
    Sleep(50);
  }
}

BOOL CALLBACK DialogWatcher::visit(HWND window, LPARAM self) {
  reinterpret_cast<DialogWatcher*>(self)->answer(window);
  return TRUE;
}

// Only visible windows of the standard dialog class are handled; lastAnswered keeps a dialog still
// closing from being answered again on the next pass.
void DialogWatcher::answer(HWND dialog) {
  wchar_t className[32] = {};
  GetClassNameW(dialog, className, 31);
  if (lstrcmpW(className, L"#32770") != 0 || !IsWindowVisible(dialog) ||
      dialog == lastAnswered) {
    return;
  }
  const std::wstring caption = windowText(dialog);
  HWND nameBox = GetDlgItem(dialog, kFileNameBox);
  if (nameBox == nullptr) nameBox = GetDlgItem(dialog, kOldFileNameEdit);
  std::string line;
  WPARAM button = IDOK;
  if (nameBox != nullptr) {
    // A file dialog counts as saving when its caption contains "Save"; an empty answer path
    // cancels it.
    const bool saving = caption.find(L"Save") != std::wstring::npos;
    const std::wstring& path = saving ? savePath : openPath;
    line = std::string(saving ? "save dialog \"" : "open dialog \"") + toUtf8(caption) + "\": ";
    if (path.empty()) {
      button = IDCANCEL;
      line += "cancelled";
    } else {
      SetWindowTextW(nameBox, path.c_str());
      line += "answered \"" + toUtf8(path) + "\"";
    }
  } else {
    std::wstring text;
    for (int id : kMessageTextIds) {
      if (HWND label = GetDlgItem(dialog, id)) {
        text = windowText(label);
        break;
      }
    }
    line = "message box \"" + toUtf8(caption) + "\": \"" + toUtf8(text) + "\": OK";
  }
  lastAnswered = dialog;
  // Posted rather than sent, so the worker never waits on the UI thread.
  PostMessageW(dialog, WM_COMMAND, button, 0);
  std::lock_guard<std::mutex> lock(mutex);
  seen.push_back(line);
}

}  // namespace hv::host::app
