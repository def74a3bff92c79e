// A VST 2.4 library loaded into this process: open by path (dlopen on Linux,
// LoadLibraryW on Windows), find its entry (VSTPluginMain, else main), unload
// when the last holder lets go. Failures come back as text, never as throws.
#pragma once

#include <memory>
#include <string>

#include "vst/AEffect.h"

namespace hv::host {

using PluginEntry = AEffect* (*)(audioMasterCallback);

class PluginLibrary {
 public:
  // Null with `error` set when the file cannot be loaded or has no entry.
  static std::shared_ptr<PluginLibrary> open(const std::string& path, std::string& error);
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  PluginEntry entry() const { return entryPoint; }
  const std::string& path() const { return libraryPath; }

 private:
  PluginLibrary() = default;
  void* handle = nullptr;
  PluginEntry entryPoint = nullptr;
  std::string libraryPath;
};

}  // namespace hv::host
