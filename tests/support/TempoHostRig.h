// A deliverable through its real entry at a given sample rate, with the
// host's tempo and time signature in its time info (and the settings file
// given), rendering a stereo pair in 32-bit or 64-bit processing (blocks of
// 512 frames). Values set before the first run arrive with the resume, so
// they apply at once; later ones glide. For the effects whose times follow
// the host's tempo.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/Render.h"
#include "tests/support/EffectRig.h"
#include "tests/support/PluginTest.h"

namespace hv::test {

struct HostTime {
  double tempo = 120.0;
  VstInt32 numerator = 4;
  VstInt32 denominator = 4;
};

class TempoHostRig {
 public:
  TempoHostRig(const std::string& path, float rate, HostTime time = {}, const std::string& settings = "")
      : rate(rate) {
    if (!settings.empty()) home.writeSettings(settings);
    plugin = loadPlugin(path);
    if (!plugin) return;
    host::TimeSettings hostTime;
    hostTime.tempo = time.tempo;
    hostTime.timeSigNumerator = time.numerator;
    hostTime.timeSigDenominator = time.denominator;
    plugin->context().setTime(hostTime);
    plugin->setSampleRate(rate);
    plugin->setBlockSize(512);
  }
  bool loaded() const { return plugin != nullptr; }
  host::Instance& instance() { return *plugin; }
  void set(int index, float value) { plugin->setParameter(index, value); }

  // The outputs for this input pair (the right channel the left one when
  // not given).
  Channels run(const std::vector<float>& left, std::vector<float> right = {}, bool doublePrecision = false) {
    if (right.empty()) right = left;
    if (!plugin->isResumed()) plugin->resume();
    host::AudioData in;
    in.sampleRate = static_cast<int>(rate);
    in.channels = {std::vector<double>(left.begin(), left.end()), std::vector<double>(right.begin(), right.end())};
    host::AudioData out;
    std::string error;
    host::RenderOptions options;
    options.doublePrecision = doublePrecision;
    EXPECT_TRUE(host::render(*plugin, in, nullptr, options, out, error)) << error;
    Channels result;
    if (out.channels.size() == 2) {
      result.first.assign(out.channels[0].begin(), out.channels[0].end());
      result.second.assign(out.channels[1].begin(), out.channels[1].end());
    }
    return result;
  }
  Channels silence(size_t frames, bool doublePrecision = false) {
    return run(std::vector<float>(frames, 0.0f), {}, doublePrecision);
  }

 private:
  ScopedDataHome home;  // before the plug-in: it reads the settings
  std::unique_ptr<host::Instance> plugin;
  float rate;
};

}  // namespace hv::test
