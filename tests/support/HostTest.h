// An effect's deliverable loaded through its real entry, as a host sees it,
// and the checks every effect makes there: identity and pins, names and
// defaults, display texts and the latency at each rate.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/PluginTest.h"

namespace hv::test {

// A fixture base: `load` in SetUp; a fatal failure there skips the test.
template <typename Base = ::testing::Test>
class HostFixture : public Base {
 protected:
  void load(const std::string& path) {
    plugin = loadPlugin(path);
    ASSERT_TRUE(plugin);
  }
  std::string textOf(int index, float value) {
    plugin->setParameter(index, value);
    return plugin->parameterDisplay(index);
  }
  // Suspend, a new rate, resume: a refresh, so the values set before take
  // effect without a glide.
  void restartAt(float rate) {
    plugin->suspend();
    plugin->setSampleRate(rate);
    plugin->resume();
  }
  // The next block reports a transport that has just started playing.
  void startTransport() {
    host::TimeSettings time;
    time.transportFlags = kVstTransportChanged | kVstTransportPlaying;
    plugin->context().setTime(time);
  }
  ScopedDataHome home;  // before the plug-in: it reads the settings
  std::unique_ptr<host::Instance> plugin;
};

struct Identity {
  const char* name;  // the effect's and the product's
  const char* uniqueId;
  int params;
  int inputs;
};

// The name, maker, id and pins of a deliverable with an (offscreen) editor,
// two outputs and both process loops.
inline void expectIdentity(host::Instance& plugin, const Identity& expected) {
  EXPECT_EQ(plugin.effectName(), expected.name);
  EXPECT_EQ(plugin.productString(), expected.name);
  EXPECT_EQ(plugin.vendorString(), "Halvern Software");
  EXPECT_EQ(plugin.uniqueIdText(), expected.uniqueId);
  EXPECT_EQ(plugin.numParams(), expected.params);
  EXPECT_EQ(plugin.numInputs(), expected.inputs);
  EXPECT_EQ(plugin.numOutputs(), 2);
  EXPECT_TRUE(plugin.canReplace());
  EXPECT_TRUE(plugin.canDoubleReplace());
  // The editor draws offscreen here: other hosts are not offered it, the
  // suite's host reaches it privately.
  EXPECT_FALSE(plugin.offersEditor());
  EXPECT_TRUE(plugin.hasEditor());
  for (int pin = 0; pin < expected.inputs; ++pin) EXPECT_TRUE(plugin.inputPin(pin).has_value()) << pin;
}

struct ParameterRow {
  const char* name;
  float value;                 // the default
  const char* text = nullptr;  // the default's text, where checked
};

// One row for every parameter, in index order.
inline void expectNamesAndDefaults(host::Instance& plugin, std::initializer_list<ParameterRow> rows) {
  EXPECT_EQ(static_cast<size_t>(plugin.numParams()), rows.size());
  int index = 0;
  for (const ParameterRow& row : rows) {
    EXPECT_EQ(plugin.parameterName(index), row.name) << index;
    EXPECT_EQ(plugin.getParameter(index), row.value) << row.name;
    if (row.text != nullptr) {
      EXPECT_EQ(plugin.parameterDisplay(index), row.text) << row.name;
    }
    ++index;
  }
}

struct DisplayCase {
  int index;
  float value;
  const char* text;
};

// Each case sets its value and reads the text back.
inline void expectDisplayTexts(host::Instance& plugin, std::initializer_list<DisplayCase> cases) {
  for (const DisplayCase& c : cases) {
    plugin.setParameter(c.index, c.value);
    EXPECT_EQ(plugin.parameterDisplay(c.index), c.text) << c.index << " at " << c.value;
  }
}

struct RateLatency {
  float rate;
  VstInt32 latency;
};

// The latency reported after each rate, in the order given.
inline void expectLatencies(host::Instance& plugin, std::initializer_list<RateLatency> cases) {
  for (const RateLatency& c : cases) {
    plugin.setSampleRate(c.rate);
    EXPECT_EQ(plugin.initialDelay(), c.latency) << c.rate;
  }
}

// A stereo pair through the 32-bit or the 64-bit loop in one block, read
// back as float.
template <typename Sample>
std::pair<std::vector<float>, std::vector<float>> processStereo(host::Instance& plugin,
                                                                const std::vector<float>& left,
                                                                const std::vector<float>& right) {
  const auto out = processBlock<Sample>(plugin, {std::vector<Sample>(left.begin(), left.end()),
                                                 std::vector<Sample>(right.begin(), right.end())});
  return {std::vector<float>(out[0].begin(), out[0].end()), std::vector<float>(out[1].begin(), out[1].end())};
}

// The rates the effects are tested at through their entries.
inline constexpr float kTestRates[] = {22050.0f, 44100.0f, 48000.0f, 96000.0f, 192000.0f};

// A -60 dBFS sine, settled under a -40 dB threshold (parameter `threshold`
// at 0), while that threshold glides up to 0 dB: the largest output sample
// over the input's amplitude. A limiter's output never exceeds its input,
// so this is at most 1 (the look-ahead only delays).
inline float gainWhileThresholdRises(host::Instance& plugin, int threshold) {
  constexpr float kAmplitude = 0.001f;
  constexpr size_t kBlock = 512;
  plugin.setSampleRate(44100.0f);
  plugin.setParameter(threshold, 0.0f);
  plugin.resume();  // the threshold starts where it is set, without a glide
  size_t frame = 0;
  const auto nextBlock = [&] {
    std::vector<float> sine(kBlock);
    for (float& x : sine) x = kAmplitude * std::sin(0.1f * static_cast<float>(frame++));
    return processBlock<float>(plugin, {sine, sine});
  };
  for (int block = 0; block < 40; ++block) nextBlock();
  plugin.setParameter(threshold, 1.0f);
  float largest = 0.0f;
  for (int block = 0; block < 40; ++block)
    for (const auto& channel : nextBlock())
      for (float x : channel) largest = std::max(largest, std::fabs(x));
  return largest / kAmplitude;
}

}  // namespace hv::test
