// Checks of the sections Channel and Tarvel share (effects/strip),
// run by each strip's suite on its own Plugin: the shared indices are the
// same in both, the strip's own ones are passed in.
#pragma once

#include <initializer_list>
#include <vector>

#include "effects/strip/StripParameters.h"
#include "tests/support/EffectRig.h"
#include "vst/AudioEffect.h"

namespace hv::test {

struct TouchCase {
  int tag;
  int section;  // -1: nothing switches
};

// A touched knob switches its own section on and no other; a section
// already on keeps its value only when it is exactly 1.
template <typename Plugin>
void expectTouchedKnobsSwitchTheirSections(std::initializer_list<int> sections,
                                           std::initializer_list<TouchCase> cases) {
  for (const TouchCase& c : cases) {
    EffectRig<Plugin> rig;
    rig.plugin.parameterTouched(c.tag);
    for (int section : sections)
      EXPECT_EQ(rig.plugin.getParameter(section), section == c.section ? 1.0f : 0.0f)
          << "tag " << c.tag << " section " << section;
  }
  EffectRig<Plugin> rig;
  rig.set(strip::kHPFOn, 0.7f);
  rig.plugin.parameterTouched(strip::kHPFCut);
  EXPECT_EQ(rig.plugin.getParameter(strip::kHPFOn), 1.0f);
}

// Through the real entry: touching `tag` twice switches `section` on,
// refreshes the host's display once and automates nothing.
template <typename Plugin>
void expectTouchRefreshesTheHostDisplayOnce(const char* path, int tag, int section) {
  ScopedDataHome home;
  auto instance = loadPlugin(path);
  ASSERT_TRUE(instance);
  auto* plugin = static_cast<Plugin*>(static_cast<AudioEffect*>(instance->effect()->object));
  instance->context().clearRecords();
  plugin->parameterTouched(tag);
  plugin->parameterTouched(tag);
  EXPECT_EQ(instance->getParameter(section), 1.0f);
  EXPECT_EQ(instance->context().recordsOf(audioMasterUpdateDisplay).size(), 1u);
  EXPECT_TRUE(instance->context().recordsOf(audioMasterAutomate).empty());
}

// The order switch's three positions, each a third of the range: 0 and 1/3
// differ, 1/3 and 0.5 agree, 2/3 and 1 agree, and 0.5 and 1 differ.
template <typename Plugin>
void expectOrderSwitchPositions() {
  using namespace strip;
  const auto in = noise(8000, 0.8f);
  const auto render = [&](float order) {
    EffectRig<Plugin> rig;
    rig.set(kGateOn, 1.0f);
    rig.set(kGTThresh, 0.8f);
    rig.set(kCompOn, 1.0f);
    rig.set(kCPThresh, 0.3f);
    rig.set(kCPRatio, 0.8f);
    rig.set(kEQOn, 1.0f);
    rig.set(kLFGain, 1.0f);
    rig.set(kHFGain, 0.9f);
    rig.set(kGCEOrder, order);
    return rig.run(in).first;
  };
  const auto gateCompEq = render(0.0f);
  const auto gateEqComp = render(0.5f);
  const auto eqGateComp = render(1.0f);
  EXPECT_EQ(render(0.33f), gateEqComp);
  EXPECT_EQ(render(0.66f), eqGateComp);
  EXPECT_NE(gateCompEq, gateEqComp);
  EXPECT_NE(gateEqComp, eqGateComp);
}

// The low band, switched at index `lfPkOn` in this strip: a +12 dB bell
// leaves DC alone, a low shelf lifts it fourfold.
template <typename Plugin>
void expectLowBandBellOrShelf(int lfPkOn) {
  const std::vector<float> dc(20000, 0.1f);
  const auto lowBandAtDc = [&](float peaking) {
    EffectRig<Plugin> rig;
    rig.set(strip::kEQOn, 1.0f);
    rig.set(strip::kLFGain, 1.0f);
    rig.set(lfPkOn, peaking);
    rig.plugin.refreshParameters();
    return rig.run(dc).first.back();
  };
  EXPECT_NEAR(lowBandAtDc(1.0f), 0.1f, 1e-4f);
  EXPECT_NEAR(lowBandAtDc(0.0f), 0.4f, 1e-4f);
}

// The gate's range switch, at index `lowRange` in this strip: at the lowest
// threshold a -60 dB tone is closed out with the 40 dB range and passes
// with the 80 dB one.
template <typename Plugin>
void expectGateRangeSwitch(int lowRange) {
  const auto quiet = sine(20000, 500.0f, 0.001f);  // -60 dB
  const auto gated = [&](float range) {
    EffectRig<Plugin> rig;
    rig.set(strip::kGateOn, 1.0f);
    rig.set(strip::kGTThresh, 0.0f);
    rig.set(lowRange, range);
    return peak(rig.run(quiet).first, 10000);
  };
  EXPECT_EQ(gated(0.0f), 0.0f);
  EXPECT_NEAR(gated(1.0f), 0.001f, 1e-5f);
}

}  // namespace hv::test
