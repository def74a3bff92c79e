// A deliverable loaded through its real entry (VSTPluginMain) and played as
// a host plays it: set up with the host's options (HostOptions.h), then fed
// a stereo pair or all four inputs in blocks, the transport moving on after
// each block.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/Instance.h"
#include "tests/support/HostOptions.h"
#include "tests/support/PluginTest.h"

namespace hv::test {

class HostRig {
 public:
  explicit HostRig(const std::string& path, HostOptions hostOptions = {}) : options(std::move(hostOptions)) {
    if (!options.settingsFile.empty()) home.writeSettings(options.settingsFile);
    plugin = loadPlugin(path);
    if (plugin) startAsAHost(*plugin, plugin->context(), options);
  }
  HostRig(const HostRig&) = delete;
  HostRig& operator=(const HostRig&) = delete;

  bool loaded() const { return plugin != nullptr; }
  host::HostContext& context() const { return plugin->context(); }

  void set(int index, float value) { plugin->setParameter(index, value); }
  void set(const Settings& settings) {
    for (const Setting& s : settings) set(s.index, s.value);
  }
  void startTransport() { test::startTransport(context()); }

  // Inputs 1 and 2 and, for the four-input effects, 3 and 4 (fourInputs);
  // the outputs, empty when the library did not load.
  Channels run(const std::vector<float>& left, std::vector<float> right = {}, std::vector<float> auxLeft = {},
               std::vector<float> auxRight = {}) {
    if (!plugin) return {};
    const Inputs in = fourInputs(left, std::move(right), std::move(auxLeft), std::move(auxRight));
    const auto process = [this](auto** inputs, auto** outputs, VstInt32 frames) {
      EXPECT_TRUE(plugin->process(inputs, outputs, frames));
    };
    const auto block = static_cast<size_t>(options.block);
    return options.precision == Precision::Double ? processInBlocks<double>(in, block, context(), process)
                                                  : processInBlocks<float>(in, block, context(), process);
  }
  Channels silence(size_t frames) { return run(std::vector<float>(frames, 0.0f)); }
  // `in` on both inputs, parameter `index` set to `value` from frame `at`
  // on: between two runs, as a host changes a value between blocks.
  Channels runSettingAt(const std::vector<float>& in, size_t at, int index, float value) {
    if (!plugin) return {};
    const auto split = in.begin() + static_cast<std::ptrdiff_t>(at);
    Channels out = run(std::vector<float>(in.begin(), split));
    set(index, value);
    const Channels rest = run(std::vector<float>(split, in.end()));
    out.first.insert(out.first.end(), rest.first.begin(), rest.first.end());
    out.second.insert(out.second.end(), rest.second.begin(), rest.second.end());
    return out;
  }

  ScopedDataHome home;  // before the plug-in: it reads the settings

 private:
  HostOptions options;

 public:
  std::unique_ptr<host::Instance> plugin;
};

}  // namespace hv::test
