#include <windows.h>

#include <atomic>

#include "base/TextFormat.h"
#include "platform/Platform.h"

namespace hv::platform {

ReadResult readFile(const std::wstring& path, size_t maxBytes) {
  ReadResult result;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return result;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) {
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
  const std::wstring temporary =
      path + fromUtf8(formatString(".%d-%d.tmp", static_cast<int>(GetCurrentProcessId()),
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
  ok = ok && MoveFileExW(temporary.c_str(), path.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temporary.c_str());
  return ok;
}

}  // namespace hv::platform
