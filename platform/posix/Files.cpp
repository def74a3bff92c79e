#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "base/TextFormat.h"
#include "platform/Platform.h"

namespace hv::platform {

ReadResult readFile(const std::wstring& path, size_t maxBytes) {
  ReadResult result;
  const int fd = open(toUtf8(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return result;
  struct stat status{};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return result;
  }
  if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
    close(fd);
    result.status = ReadStatus::TooLarge;
    return result;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      close(fd);
      result.bytes.clear();
      return result;
    }
    if (got == 0) break;
    result.bytes.append(buffer, static_cast<size_t>(got));
    if (result.bytes.size() > maxBytes) {  // the file grew while we read it
      close(fd);
      result.bytes.clear();
      result.status = ReadStatus::TooLarge;
      return result;
    }
  }
  close(fd);
  result.status = ReadStatus::Ok;
  return result;
}

bool writeFileReplacing(const std::wstring& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  const std::string target = toUtf8(path);
  const std::string temporary =
      target + formatString(".%d-%d.tmp", static_cast<int>(getpid()), static_cast<int>(counter++));
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (size_t written = 0; ok && written < bytes.size();) {
    const ssize_t put = write(fd, bytes.data() + written, bytes.size() - written);
    if (put <= 0)
      ok = false;
    else
      written += static_cast<size_t>(put);
  }
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  return ok;
}

}  // namespace hv::platform
