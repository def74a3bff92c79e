// The Tarvel strip's own operations: section switching on touch, meters at
// rest, rate-dependent fields before the host's first rate, and processing
// without allocation.
#include "tests/support/StripChecks.h"
#include "tests/tarvel/TarvelRig.h"

namespace hv::tarvel {
namespace {

constexpr int kSectionSwitches[] = {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn};

TEST(TarvelPlugin, TouchedKnobSwitchesItsSectionOn) {
  // Each pair maps a knob to the switch its touch must turn on, -1 meaning none; 1000 and -1 check
  // that indices outside the table switch nothing on.
  test::expectTouchedKnobsSwitchTheirSections<Plugin>(
      {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn},
      {
          {kHPFCut, kHPFOn},  {kLPFCut, kLPFOn},     {kLFFreq, kEQOn},    {kHFGain, kEQOn},
          {kHFQ, kEQOn},      {kGTThresh, kGateOn},  {kGTRel, kGateOn},   {kCPThresh, kCompOn},
          {kCPMix, kCompOn},  {kInMode, -1},         {kInvertL, -1},      {kInvertR, -1},
          {kInput, -1},       {kOutput, -1},         {kLFPkOn, -1},       {kGTLoThr, -1},
          {kGCEOrder, -1},    {36, -1},              {1000, -1},          {-1, -1},
      });
}

TEST(TarvelPlugin, TouchRefreshesTheHostDisplayWithoutAutomation) {
  test::expectTouchRefreshesTheHostDisplayOnce<Plugin>(HV_TARVEL_PLUGIN, kHFQ, kEQOn);
}

TEST(TarvelPlugin, MetersRestAfterARefresh) {
  TarvelRig rig;
  rig.set(kCompOn, 1.0f);
  rig.set(kCPThresh, 0.0f);
  // Even with the compressor on and its threshold at the bottom, a refresh without audio leaves
  // the third meter at 1, no reduction, and the others at 0.
  EXPECT_EQ(rig.metersAfterARefresh(), (std::vector<float>{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}));
}

// A host that never sets a rate gets the 44.1 kHz strip.
TEST(TarvelPlugin, RunsAt44100BeforeTheFirstRate) {
  // Made before the bare Plugin so that it reads its settings from the test's home, as the rig's
  // instance does.
  test::ScopedDataHome home;
  // No host callback and no setSampleRate call, so the strip runs at whatever rate it starts with.
  Plugin unset(nullptr);
  TarvelRig set({.rate = 44100.0f});
  for (int index : {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn}) {
    unset.setParameter(index, 1.0f);
    set.set(index, 1.0f);
  }
  for (int index : {kHFGain, kCPThresh, kGTThresh, kGTHold}) {
    unset.setParameter(index, 0.7f);
    set.set(index, 0.7f);
  }
  auto in = noise(512);
  std::vector<float> left = in, right = in, outLeft(in.size()), outRight(in.size());
  float* inputs[] = {left.data(), right.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  // One 512-frame block straight through processReplacing must match the rig at 44.1 kHz sample
  // for sample.
  unset.resume();
  unset.processReplacing(inputs, outputs, 512);
  EXPECT_EQ(outLeft, set.run(in).first);
}

}  // namespace
}  // namespace hv::tarvel
