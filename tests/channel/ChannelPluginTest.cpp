// The Channel strip's own operations: section switching on touch, meters at
// rest, and processing without allocation.
#include "tests/channel/ChannelRig.h"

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
  EXPECT_EQ(rig.metersAfterARefresh(), (std::vector<float>{0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f}));
}

TEST(ChannelPlugin, ProcessingAllocatesNothing) {
  ChannelRig rig;
  for (int index : {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn, kLimitOn}) rig.set(index, 1.0f);
  EXPECT_EQ(rig.allocationsWhileProcessing(noise(4096)), 0);
}

}  // namespace
}  // namespace hv::test
