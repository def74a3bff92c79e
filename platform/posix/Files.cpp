#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "base/TextFormat.h"
#include "platform/Platform.h"

namespace hv::platform {

namespace {

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// The file that `path` names once its symbolic links are followed, so that
// saving over a link rewrites the file it points to and keeps the link (a
// dangling link names the file it would create). Empty for a loop of links.
std::string followLinks(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::string target(4096, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<size_t>(length) >= target.size()) return {};
    target.resize(static_cast<size_t>(length));
    path = target[0] == '/' ? target : folderOf(path) + target;
  }
  return {};
}

}  // namespace

ReadResult readFile(const std::wstring& path, size_t maxBytes) {
  ReadResult result;
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never
  // come. Only regular files are read; anything else cannot be opened.
  const int fd = open(toUtf8(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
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
  const std::string target = followLinks(toUtf8(path));
  if (target.empty()) return false;
  // A short name: the target's own name may already be as long as a name can be.
  const std::string temporary =
      folderOf(target) +
      formatString(".hv-%d-%d.tmp", static_cast<int>(getpid()), static_cast<int>(counter++));
  // A new file gets the usual mode (the umask applies); a replaced one keeps its own.
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  struct stat existing{};
  if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    ok = fchmod(fd, existing.st_mode & 07777) == 0;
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
