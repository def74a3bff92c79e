/*
 * Finds where the loaded code lives and where per-user data belongs on POSIX, and tests for and
 * makes folders. modulePath asks the dynamic loader which object holds modulePath itself, while
 * localAppDataFolder takes an absolute XDG_DATA_HOME, else an absolute home from HOME or the
 * password entry plus .local/share. createDirectory makes missing parents by recursion before its
 * own mkdir.
 */
#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/Platform.h"

namespace hv::platform {

std::wstring modulePath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&modulePath), &info) == 0 || info.dli_fname == nullptr)
    return {};
  char resolved[PATH_MAX];
  if (realpath(info.dli_fname, resolved) == nullptr) return {};
  return fromUtf8(resolved);
}

std::wstring localAppDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid by the XDG rules and are ignored.
  if (dataHome != nullptr && dataHome[0] == '/') return fromUtf8(dataHome);
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  if (home == nullptr || home[0] != '/') return {};
  return fromUtf8(home) + L"/.local/share";
}

bool isDirectory(const std::wstring& path) {
  struct stat status{};
  return !path.empty() && stat(toUtf8(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool fileExists(const std::wstring& path) {
  struct stat status{};
  return !path.empty() && stat(toUtf8(path).c_str(), &status) == 0;
}

bool createDirectory(const std::wstring& path) {
  if (path.empty()) return false;
  if (isDirectory(path)) return true;
  // The data home itself may be missing on a fresh account: create parents too.
  const size_t slash = path.find_last_of(L'/');
  // The parent's own result is ignored: if it could not be made, the mkdir below fails. slash > 0
  // stops at "/", so "/a/b" recurses to "/a" and no further.
  if (slash != std::wstring::npos && slash > 0) createDirectory(path.substr(0, slash));
  // EEXIST is not a failure; the isDirectory check below still returns false when a plain file
  // holds the name.
  if (mkdir(toUtf8(path).c_str(), 0755) != 0 && errno != EEXIST) return false;
  return isDirectory(path);
}

}  // namespace hv::platform
