/*
 * Shows Win32 message boxes and the common open and save file dialogs for a wide-text file
 * request. Both file dialogs share fileDialog, which builds the filter and a MAX_PATH result
 * buffer. Cancel or error gives an empty optional.
 */
#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "platform/Platform.h"

namespace hv::platform {
namespace {

constexpr DWORD kPathBuffer = MAX_PATH;

std::optional<std::wstring> fileDialog(const DialogOwner& owner, const FileDialogRequest& request,
                                       bool save) {
  // Filter: name, pattern, each terminated, then an empty text.
  std::wstring filter = request.filterName;
  // The filter keeps embedded nulls in the wstring: name "Skins" and pattern "*.png" give
  // "Skins\0*.png\0\0", and the final empty text ends the list.
  filter += L'\0';
  filter += request.filterPattern;
  filter += L'\0';
  filter += L'\0';
  // The buffer starts all zeros, so the open dialog starts with an empty name field and a copied
  // save name is already terminated.
  std::vector<wchar_t> file(kPathBuffer, L'\0');
  if (save) {
    // Keep the terminator inside the buffer.
    const std::wstring initial = request.initialText.substr(0, kPathBuffer - 1);
    std::copy(initial.begin(), initial.end(), file.begin());
  }
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = static_cast<HWND>(owner.window);
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = kPathBuffer;
  // An empty folder passes nullptr so the dialog picks its own start folder.
  dialog.lpstrInitialDir = request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
  dialog.lpstrTitle = request.title.c_str();
  dialog.lpstrDefExt = request.defaultExtension.c_str();
  if (save) {
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  } else {
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  }
  // Forcing the last slot to zero keeps the wstring below from reading past the buffer.
  file.back() = L'\0';
  return std::wstring(file.data());
}

}  // namespace

void showMessage(const DialogOwner& owner, const std::wstring& text, const std::wstring& caption,
                 MessageIcon icon) {
  // Every icon value other than Warning shows the information icon.
  MessageBoxW(static_cast<HWND>(owner.window), text.c_str(), caption.c_str(),
              MB_OK | (icon == MessageIcon::Warning ? MB_ICONWARNING : MB_ICONINFORMATION));
}

std::optional<std::wstring> showSaveDialog(const DialogOwner& owner,
                                           const FileDialogRequest& request) {
  return fileDialog(owner, request, true);
}

std::optional<std::wstring> showOpenDialog(const DialogOwner& owner,
                                           const FileDialogRequest& request) {
  return fileDialog(owner, request, false);
}

}  // namespace hv::platform
