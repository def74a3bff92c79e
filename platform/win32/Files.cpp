#include <windows.h>

#include <atomic>

#include "base/TextFormat.h"
#include "platform/Platform.h"

namespace hv::platform {

namespace {

constexpr wchar_t kLongPathPrefix[] = L"\\\\?\\";

// The long-path form of a path ("\\?\C:\..." or "\\?\UNC\server\..."), with
// which no step is held to MAX_PATH.
std::wstring longPathForm(const std::wstring& path) {
  if (path.rfind(kLongPathPrefix, 0) == 0) return path;
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  full.resize(length);
  if (full.rfind(L"\\\\", 0) == 0) return std::wstring(kLongPathPrefix) + L"UNC" + full.substr(1);
  return kLongPathPrefix + full;
}

// The file an existing path names once its links are followed (so that
// saving over a link rewrites its target and keeps the link), in the
// long-path form; a new file's own path in that form.
std::wstring resolvedTarget(const std::wstring& path) {
  const std::wstring full = longPathForm(path);
  HANDLE file = CreateFileW(full.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return full;
  std::wstring final(32768, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()),
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  CloseHandle(file);
  if (length == 0 || length >= final.size()) return full;
  final.resize(length);
  return final;
}

}  // namespace

ReadResult readFile(const std::wstring& path, size_t maxBytes) {
  ReadResult result;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return result;
  // Only files on a disk are read: a pipe or a device may never answer.
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    return result;
  }
  if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
    CloseHandle(file);
    result.status = ReadStatus::TooLarge;
    return result;
  }
  result.bytes.resize(static_cast<size_t>(size.QuadPart));
  DWORD got = 0;
  const bool ok = result.bytes.empty() ||
                  ReadFile(file, result.bytes.data(), static_cast<DWORD>(result.bytes.size()), &got,
                           nullptr);
  CloseHandle(file);
  if (!ok) {
    result.bytes.clear();
    return result;
  }
  result.bytes.resize(got);
  result.status = ReadStatus::Ok;
  return result;
}

bool writeFileReplacing(const std::wstring& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  const std::wstring target = resolvedTarget(path);
  const size_t slash = target.find_last_of(L'\\');
  if (slash == std::wstring::npos) return false;
  // A short name beside the target: the dialog allows targets whose own
  // path leaves no room for a longer one.
  const std::wstring temporary =
      target.substr(0, slash + 1) +
      fromUtf8(formatString("~hv%d-%d.tmp", static_cast<int>(GetCurrentProcessId()),
                            static_cast<int>(counter++)));
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  bool ok = bytes.empty() ||
            (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) &&
             put == bytes.size());
  ok = ok && FlushFileBuffers(file);
  ok = CloseHandle(file) && ok;
  ok = ok && MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temporary.c_str());
  return ok;
}

}  // namespace hv::platform
