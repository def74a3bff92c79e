/*
 * Loads a plug-in library by path through the platform loader, looks up its entry under
 * VSTPluginMain and then main, and wraps handle, entry and path in a shared PluginLibrary whose
 * destructor unloads it. Platform differences stay in three private helpers (load, find symbol,
 * unload), which `open` and the destructor call. Load errors come back as text through the `error`
 * argument.
 */
#include "PluginLibrary.h"

#include "base/Text.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace hv::host {

namespace {

#if defined(_WIN32)
std::string lastErrorText() {
  // Read first, since the later calls such as FormatMessageW may change the thread's last error.
  const DWORD code = GetLastError();
  wchar_t* message = nullptr;
  // With ALLOCATE_BUFFER the system allocates the message and stores its address in `message`,
  // hence the cast of that variable's address; LocalFree releases it below.
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::string text = "Windows error " + std::to_string(code);
  if (message != nullptr) {
    std::string narrow = toUtf8(message);
    while (!narrow.empty() && (narrow.back() == '\n' || narrow.back() == '\r')) narrow.pop_back();
    if (!narrow.empty()) text += ": " + narrow;
    LocalFree(message);
  }
  return text;
}

void* loadLibrary(const std::string& path, std::string& error) {
  HMODULE module = LoadLibraryW(fromUtf8(path).c_str());
  if (module == nullptr) error = lastErrorText();
  return reinterpret_cast<void*>(module);
}

void* findSymbol(void* handle, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

void unloadLibrary(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
#else
void* loadLibrary(const std::string& path, std::string& error) {
  // A path without a slash would make dlopen search the library path.
  const std::string explicitPath = path.find('/') == std::string::npos ? "./" + path : path;
  // RTLD_NOW resolves every undefined symbol at load time, so a library missing one fails here
  // rather than at a later call; RTLD_LOCAL keeps its symbols out of the lookup for libraries
  // loaded afterwards.
  void* handle = dlopen(explicitPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* message = dlerror();
    error = message != nullptr ? message : "dlopen failed";
  }
  return handle;
}

void* findSymbol(void* handle, const char* name) { return dlsym(handle, name); }

void unloadLibrary(void* handle) { dlclose(handle); }
#endif

}  // namespace

std::shared_ptr<PluginLibrary> PluginLibrary::open(const std::string& path, std::string& error) {
  std::string loadError;
  void* handle = loadLibrary(path, loadError);
  if (handle == nullptr) {
    error = "cannot load " + path + ": " + loadError;
    return nullptr;
  }
  void* symbol = findSymbol(handle, "VSTPluginMain");
  if (symbol == nullptr) symbol = findSymbol(handle, "main");
  if (symbol == nullptr) {
    // Unloaded here because no PluginLibrary will own the handle.
    unloadLibrary(handle);
    error = path + " exports neither VSTPluginMain nor main";
    return nullptr;
  }
  // Built with new since the constructor is private and make_shared could not reach it.
  std::shared_ptr<PluginLibrary> library(new PluginLibrary());
  library->handle = handle;
  library->entryPoint = reinterpret_cast<PluginEntry>(symbol);
  library->libraryPath = path;
  return library;
}

PluginLibrary::~PluginLibrary() {
  if (handle != nullptr) unloadLibrary(handle);
}

}  // namespace hv::host
