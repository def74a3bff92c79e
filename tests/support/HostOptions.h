// What the test host sets before it plays an effect and how it feeds it,
// shared by the rig through the real entry (HostRig.h) and the one in this
// process (InProcessRig.h): the host's rate, block size, precision, time
// info and settings file, the values it sets once the effect is on, and the
// block loop.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/HostContext.h"
#include "tests/support/Signals.h"

namespace hv::test {

enum class Precision { Single, Double };  // processReplacing, processDoubleReplacing

// What the host's time info reports (besides its transport, which
// startTransport moves).
struct HostTime {
  double tempo = 120.0;
  VstInt32 numerator = 4;
  VstInt32 denominator = 4;
};

// A parameter value: index and value.
struct Setting {
  int index;
  float value;
};
using Settings = std::vector<Setting>;

struct HostOptions {
  float rate = 44100.0f;
  VstInt32 block = 512;  // frames per process call
  Precision precision = Precision::Single;
  HostTime time{};
  std::string settingsFile{};  // the text of "Settings.txt" the effect finds, if any
  // Set once the effect is on, before it plays: they apply at once, where
  // values set after a run glide.
  Settings values{};
};

// What a host does before it plays: its time info, the rate and block size,
// the switch-on (resume), then the values it sets.
template <typename Effect>
void startAsAHost(Effect& effect, host::HostContext& context, const HostOptions& options) {
  host::TimeSettings time = context.time();
  time.tempo = options.time.tempo;
  time.timeSigNumerator = options.time.numerator;
  time.timeSigDenominator = options.time.denominator;
  context.setTime(time);
  effect.setSampleRate(options.rate);
  effect.setBlockSize(options.block);
  effect.resume();
  for (const Setting& s : options.values) effect.setParameter(s.index, s.value);
}

// The next block sees the transport just started, as after the host's play button.
inline void startTransport(host::HostContext& context) {
  host::TimeSettings time = context.time();
  time.transportFlags = kVstTransportPlaying | kVstTransportChanged;
  context.setTime(time);
}

// The four inputs of a run: the right one the left one when not given, the
// side-chain (inputs 3 and 4; two-input effects read none) silent when not
// given, its right the left.
using Inputs = std::array<std::vector<float>, 4>;
inline Inputs fourInputs(const std::vector<float>& left, std::vector<float> right, std::vector<float> auxLeft,
                         std::vector<float> auxRight) {
  if (right.empty()) right = left;
  if (auxLeft.empty()) auxLeft.assign(left.size(), 0.0f);
  if (auxRight.empty()) auxRight = auxLeft;
  return {left, std::move(right), std::move(auxLeft), std::move(auxRight)};
}

// `inputs` through `process(in, out, frames)` in calls of `block` frames at
// `Sample` precision, the host's transport moved on after each call; the
// two outputs. The 64-bit loop widens the frame's single-precision result,
// so its samples read back as floats exactly.
template <typename Sample, typename Process>
Channels processInBlocks(const Inputs& inputs, size_t block, host::HostContext& context, Process&& process) {
  const size_t frames = inputs[0].size();
  Channels out{std::vector<float>(frames), std::vector<float>(frames)};
  bool exact = true;
  for (size_t start = 0; start < frames; start += block) {
    const size_t n = std::min(block, frames - start);
    std::array<std::vector<Sample>, 4> in;
    std::array<std::vector<Sample>, 2> o{std::vector<Sample>(n), std::vector<Sample>(n)};
    for (size_t c = 0; c < 4; ++c) in[c].assign(inputs[c].begin() + start, inputs[c].begin() + start + n);
    Sample* inPointers[] = {in[0].data(), in[1].data(), in[2].data(), in[3].data()};
    Sample* outPointers[] = {o[0].data(), o[1].data()};
    process(inPointers, outPointers, static_cast<VstInt32>(n));
    context.advanceTransport(static_cast<VstInt32>(n));
    for (size_t c = 0; c < 2; ++c) {
      std::vector<float>& channel = c == 0 ? out.first : out.second;
      for (size_t i = 0; i < n; ++i) {
        channel[start + i] = static_cast<float>(o[c][i]);
        exact = exact && (std::isnan(o[c][i]) || o[c][i] == static_cast<Sample>(channel[start + i]));
      }
    }
  }
  EXPECT_TRUE(exact) << "a 64-bit sample that is no single-precision value";
  return out;
}

}  // namespace hv::test
