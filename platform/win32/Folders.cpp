/*
 * Finds the module's file, the user's local application data folder, and tests for and makes
 * folders with Win32 calls. Paths are limited to MAX_PATH, and a failure gives empty text or
 * false.
 */
#include <windows.h>
#include <shlobj.h>

#include "platform/Platform.h"

namespace hv::platform {

std::wstring modulePath() {
  HMODULE module = nullptr;
  // The address of modulePath names the module that holds this code; UNCHANGED_REFCOUNT leaves no
  // reference to release.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                              GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&modulePath), &module))
    return {};
  wchar_t buffer[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, buffer, MAX_PATH);
  // A path that fills the buffer may have been cut: not a usable path.
  if (length == 0 || length >= MAX_PATH) return {};
  return std::wstring(buffer, length);
}

std::wstring localAppDataFolder() {
  wchar_t buffer[MAX_PATH];
  // A failed lookup gives empty text rather than a partly filled buffer.
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer)))
    return {};
  return buffer;
}

bool isDirectory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return !path.empty() && attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool fileExists(const std::wstring& path) {
  return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool createDirectory(const std::wstring& path) {
  if (path.empty()) return false;
  // The result is not checked: an existing folder also counts as success through isDirectory,
  // while a missing parent is not created and gives false.
  CreateDirectoryW(path.c_str(), nullptr);
  return isDirectory(path);
}

}  // namespace hv::platform
