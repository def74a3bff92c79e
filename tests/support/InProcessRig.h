// An effect's own class built in this process behind the test host's
// context, for the tests that reach its insides (meters, blocks, states):
// set up as HostRig sets up a deliverable (HostOptions.h), and fed in blocks
// or in one block of any length.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "host/HostContext.h"
#include "tests/support/HostOptions.h"
#include "tests/support/PluginTest.h"

namespace hv::test {

template <typename Plugin>
class InProcessRig {
 public:
  explicit InProcessRig(HostOptions hostOptions = {}) : options(std::move(hostOptions)) {
    if (!options.settingsFile.empty()) home.writeSettings(options.settingsFile);
    {
      host::HostContext::ConstructionScope scope(hostContext);
      plugin = std::make_unique<Plugin>(&host::HostContext::hostCallback);
    }
    hostContext.bind(plugin->getAeffect());
    // As the suite's host does at load: the offscreen editor is not offered otherwise.
    dispatch(effVendorSpecific, kHvOffscreenEditorMagic);
    hostContext.setSampleRate(options.rate);
    hostContext.setBlockSize(options.block);
    startAsAHost(*plugin, hostContext, options);
  }
  ~InProcessRig() { hostContext.unbind(); }
  InProcessRig(const InProcessRig&) = delete;
  InProcessRig& operator=(const InProcessRig&) = delete;

  host::HostContext& context() { return hostContext; }
  const host::HostContext& context() const { return hostContext; }
  VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr) {
    return plugin->dispatcher(opcode, index, value, ptr, 0.0f);
  }
  void set(int index, float value) { plugin->setParameter(index, value); }
  void set(const Settings& settings) {
    for (const Setting& s : settings) set(s.index, s.value);
  }
  void startTransport() { test::startTransport(hostContext); }

  // The inputs (fourInputs) in blocks of the host's block size.
  Channels run(const std::vector<float>& left, std::vector<float> right = {}, std::vector<float> auxLeft = {},
               std::vector<float> auxRight = {}) {
    return process(fourInputs(left, std::move(right), std::move(auxLeft), std::move(auxRight)),
                   static_cast<size_t>(options.block));
  }
  // The same in one process call, however long.
  Channels runBlock(const std::vector<float>& left, std::vector<float> right = {}, std::vector<float> auxLeft = {},
                    std::vector<float> auxRight = {}) {
    return process(fourInputs(left, std::move(right), std::move(auxLeft), std::move(auxRight)),
                   std::max<size_t>(left.size(), 1));
  }
  // One block of `frames` frames of `value` on every input.
  Channels runSteady(float value, size_t frames = 64) {
    const std::vector<float> steady(frames, value);
    return runBlock(steady, steady, steady, steady);
  }

  // The six meters, each read once.
  std::vector<float> meterLevels() {
    std::vector<float> levels;
    for (int k = 0; k < 6; ++k) levels.push_back(plugin->getMeterLevel(k));
    return levels;
  }
  // The meters just after a refresh that follows loud noise: each must be at
  // its rest value, not at what the noise left.
  std::vector<float> metersAfterARefresh() {
    run(noise(2000, 0.9f));
    plugin->refreshParameters();
    return meterLevels();
  }

 private:
  Channels process(const Inputs& in, size_t block) {
    if (options.precision == Precision::Double) {
      return processInBlocks<double>(in, block, hostContext, [this](double** inputs, double** outputs, VstInt32 n) {
        plugin->processDoubleReplacing(inputs, outputs, n);
      });
    }
    return processInBlocks<float>(in, block, hostContext, [this](float** inputs, float** outputs, VstInt32 n) {
      plugin->processReplacing(inputs, outputs, n);
    });
  }

 public:
  ScopedDataHome home;  // before the plug-in: it reads the settings

 private:
  HostOptions options;
  host::HostContext hostContext;  // outlives the plug-in, which may call it as it goes

 public:
  std::unique_ptr<Plugin> plugin;
};

}  // namespace hv::test
