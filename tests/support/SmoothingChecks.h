// The glide rules every smoothed effect keeps, checked in this process on
// an effect whose states silence leaves at zero, with `settings` that change
// its output: a refresh (a preset load) makes every value but Bypass take
// its new target at once while the bypass fade still glides; a new sample
// rate makes every value, Bypass too, take its target at once; and Bypass
// fades to the dry input over 40 ms while the chain runs on, so that
// switching it off again fades back to exactly the unbypassed output.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/InProcessRig.h"

namespace hv::test {

inline const std::vector<float>& silence() {
  static const std::vector<float> frames(1024, 0.0f);
  return frames;
}

template <typename Plugin>
void expectRefreshTakesValuesAtOnceButTheBypassGlides(const Settings& settings) {
  const std::vector<float> in = noise(4096, 0.5f);
  InProcessRig<Plugin> fromTheStart, refreshed, gliding;
  fromTheStart.set(settings);
  for (auto* rig : {&fromTheStart, &refreshed, &gliding}) rig->run(silence());
  refreshed.set(settings);
  gliding.set(settings);
  refreshed.plugin->refreshParameters();
  const Channels target = fromTheStart.run(in);
  EXPECT_EQ(refreshed.run(in), target);
  EXPECT_NE(gliding.run(in), target);

  InProcessRig<Plugin> bypassed;
  bypassed.run(silence());
  bypassed.set(settings);
  bypassed.set(0, 1.0f);
  bypassed.plugin->refreshParameters();
  const Channels out = bypassed.run(in);
  EXPECT_NE(out.first[0], in[0]);  // the fade has only begun
  for (size_t i = 4410; i < in.size(); ++i) ASSERT_NEAR(out.first[i], in[i], 1e-4f) << i;
}

template <typename Plugin>
void expectRateChangeTakesEveryValueAtOnce(const Settings& settings) {
  const std::vector<float> in = noise(4096, 0.5f);
  InProcessRig<Plugin> fromTheStart({.rate = 48000.0f}), changed;
  fromTheStart.set(settings);
  for (auto* rig : {&fromTheStart, &changed}) rig->run(silence());
  changed.set(settings);
  changed.plugin->setSampleRate(48000.0f);
  EXPECT_EQ(changed.run(in), fromTheStart.run(in));

  InProcessRig<Plugin> bypassed;
  bypassed.run(silence());
  bypassed.set(settings);
  bypassed.set(0, 1.0f);
  bypassed.plugin->setSampleRate(96000.0f);
  EXPECT_EQ(bypassed.run(in), Channels(in, in));  // dry from the first frame
}

template <typename Plugin>
void expectBypassFadesToTheDryInputAndBack(const Settings& settings) {
  const std::vector<float> in = noise(32768, 0.5f);
  const std::vector<float> first(in.begin(), in.begin() + 4096);
  const std::vector<float> second(in.begin() + 4096, in.begin() + 12288);
  const std::vector<float> third(in.begin() + 12288, in.end());
  InProcessRig<Plugin> processed, bypassed;
  for (auto* rig : {&processed, &bypassed}) {
    rig->set(settings);
    rig->run(first);
  }
  bypassed.set(0, 1.0f);
  const Channels wet = processed.run(second);
  const Channels out = bypassed.run(second);
  EXPECT_NEAR(out.first[0], wet.first[0], 0.01f * std::fabs(second[0] - wet.first[0]) + 1e-6f);
  // The fade stalls a few millionths short of 1 in single precision.
  for (size_t i = 4410; i < second.size(); ++i) ASSERT_NEAR(out.first[i], second[i], 1e-4f) << i;
  // Off again: once the fade has died away (below 1e-20, some 13000 frames)
  // the output is the unbypassed one, sample for sample, because the chain
  // never stopped.
  bypassed.set(0, 0.0f);
  const Channels back = bypassed.run(third);
  const Channels reference = processed.run(third);
  for (size_t i = 14000; i < third.size(); ++i) ASSERT_EQ(back.first[i], reference.first[i]) << i;
}

}  // namespace hv::test
