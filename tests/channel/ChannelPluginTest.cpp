// The Channel strip's own operations: section switching on touch, meters at
// rest, and processing without allocation.
#include "tests/channel/ChannelRig.h"
#include "tests/support/AllocationCounter.h"

namespace hv::test {
namespace {

using namespace channel;

TEST(ChannelPlugin, TouchedKnobSwitchesItsSectionOn) {
  const struct {
    int tag;
    int section;  // -1: nothing switches
  } cases[] = {
      {kHPFCut, kHPFOn},   {kLPFCut, kLPFOn},    {kLFFreq, kEQOn},     {kHFGain, kEQOn},
      {kHFQ, kEQOn},       {kGTThresh, kGateOn}, {kGTRel, kGateOn},    {kCPThresh, kCompOn},
      {kCPMix, kCompOn},   {kLMThresh, kLimitOn}, {kLMClip, kLimitOn}, {kInput, -1},
      {kOutput, -1},       {kLFPkOn, -1},        {kGTLoThr, -1},       {kGCEOrder, -1},
      {1000, -1},          {-1, -1},
  };
  for (const auto& c : cases) {
    ChannelRig rig;
    rig.plugin.parameterTouched(c.tag);
    for (int section : {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn, kLimitOn})
      EXPECT_EQ(rig.plugin.getParameter(section), section == c.section ? 1.0f : 0.0f)
          << "tag " << c.tag << " section " << section;
  }
  // A section already on keeps its value only when it is exactly 1.
  ChannelRig rig;
  rig.set(kHPFOn, 0.7f);
  rig.plugin.parameterTouched(kHPFCut);
  EXPECT_EQ(rig.plugin.getParameter(kHPFOn), 1.0f);
}

TEST(ChannelPlugin, TouchRefreshesTheHostDisplayOnlyOnAChange) {
  ScopedDataHome home;
  auto instance = loadPlugin(HV_CHANNEL_PLUGIN);
  auto* plugin = static_cast<channel::Plugin*>(static_cast<AudioEffect*>(instance->effect()->object));
  instance->context().clearRecords();
  plugin->parameterTouched(kHPFCut);
  plugin->parameterTouched(kHPFCut);
  EXPECT_EQ(instance->context().recordsOf(audioMasterUpdateDisplay).size(), 1u);
  EXPECT_TRUE(instance->context().recordsOf(audioMasterAutomate).empty());
}

TEST(ChannelPlugin, MetersRestAfterARefresh) {
  ChannelRig rig;
  rig.set(kCompOn, 1.0f);
  rig.set(kCPThresh, 0.0f);
  rig.run(noise(2000, 0.9f));
  rig.plugin.refreshParameters();
  const float rest[] = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(rig.plugin.getMeterLevel(k), rest[k]) << k;
}

TEST(ChannelPlugin, ProcessingAllocatesNothing) {
  ChannelRig rig;
  for (int index : {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn, kLimitOn}) rig.set(index, 1.0f);
  const auto in = noise(4096);
  std::vector<float> left = in, right = in, outLeft(in.size()), outRight(in.size());
  std::vector<double> wideIn(in.begin(), in.end()), wideOut(in.size());
  float* inputs[] = {left.data(), right.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  double* wideInputs[] = {wideIn.data(), wideIn.data()};
  double* wideOutputs[] = {wideOut.data(), wideOut.data()};

  startCountingAllocations();
  rig.plugin.processReplacing(inputs, outputs, 4096);
  rig.plugin.processDoubleReplacing(wideInputs, wideOutputs, 4096);
  for (int k = 0; k < 6; ++k) rig.plugin.getMeterLevel(k);
  EXPECT_EQ(stopCountingAllocations(), 0);
}

}  // namespace
}  // namespace hv::test
