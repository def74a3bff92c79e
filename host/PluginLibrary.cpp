#include "PluginLibrary.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace hv::host {

namespace {

#if defined(_WIN32)
std::wstring widen(const std::string& text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string lastErrorText() {
  const DWORD code = GetLastError();
  wchar_t* message = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::string text = "Windows error " + std::to_string(code);
  if (message != nullptr) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, message, -1, nullptr, 0, nullptr, nullptr);
    if (length > 1) {
      std::string narrow(static_cast<size_t>(length - 1), '\0');
      WideCharToMultiByte(CP_UTF8, 0, message, -1, narrow.data(), length, nullptr, nullptr);
      while (!narrow.empty() && (narrow.back() == '\n' || narrow.back() == '\r')) narrow.pop_back();
      text += ": " + narrow;
    }
    LocalFree(message);
  }
  return text;
}

void* loadLibrary(const std::string& path, std::string& error) {
  HMODULE module = LoadLibraryW(widen(path).c_str());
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
    unloadLibrary(handle);
    error = path + " exports neither VSTPluginMain nor main";
    return nullptr;
  }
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
