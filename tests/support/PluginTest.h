// Shared pieces of the plug-in suites: a private data home for every test, the
// test deliverables loaded through their real entry, and block processing.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "host/Instance.h"

namespace hv::test {

namespace fs = std::filesystem;

// Points the user's data home at a fresh folder for the life of a test.
class ScopedDataHome {
 public:
  ScopedDataHome() {
    static int counter = 0;
    root = fs::temp_directory_path() /
           ("hv-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
    fs::create_directories(root);
    const char* old = std::getenv("XDG_DATA_HOME");
    if (old != nullptr) previous = old;
    hadPrevious = old != nullptr;
    ::setenv("XDG_DATA_HOME", root.c_str(), 1);
  }
  ~ScopedDataHome() {
    if (hadPrevious)
      ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  fs::path effectsFolder() const { return root / "Halvern Software" / "Effects"; }
  fs::path settingsFile() const { return effectsFolder() / "Settings.txt"; }
  void writeSettings(const std::string& bytes) const {
    fs::create_directories(effectsFolder());
    std::ofstream(settingsFile(), std::ios::binary) << bytes;
  }

  fs::path root;

 private:
  std::string previous;
  bool hadPrevious = false;
};

inline std::string readFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::unique_ptr<host::Instance> loadPlugin(const std::string& path) {
  std::string error;
  auto instance = host::Instance::load(path, error);
  EXPECT_TRUE(instance) << error;
  return instance;
}

// The host's text of `index` at `value` in a fresh instance; empty when the
// library does not load.
inline std::string shownText(const std::string& path, int index, float value) {
  ScopedDataHome home;
  auto plugin = loadPlugin(path);
  if (!plugin) return "";
  plugin->setParameter(index, value);
  return plugin->parameterDisplay(index);
}

// One block through the 32-bit or 64-bit loop; inputs are channels of equal length.
template <typename Sample>
std::vector<std::vector<Sample>> processBlock(host::Instance& plugin,
                                              std::vector<std::vector<Sample>> inputs) {
  const size_t frames = inputs.empty() ? 0 : inputs[0].size();
  std::vector<std::vector<Sample>> outputs(2, std::vector<Sample>(frames, Sample(99)));
  std::vector<Sample*> in;
  for (auto& channel : inputs) in.push_back(channel.data());
  std::vector<Sample*> out{outputs[0].data(), outputs[1].data()};
  EXPECT_TRUE(plugin.process(in.data(), out.data(), static_cast<VstInt32>(frames)));
  return outputs;
}

}  // namespace hv::test
