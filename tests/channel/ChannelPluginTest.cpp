// The Channel strip's own operations: section switching on touch, meters at
// rest, and processing without allocation.
#include "tests/channel/ChannelRig.h"
#include "tests/support/StripChecks.h"

namespace hv::test {
namespace {

using namespace channel;

// Each pair names a touched knob and the section switch it turns on; -1 means no section changes.
// Indices 1000 and -1 are out of range and must switch nothing.
TEST(ChannelPlugin, TouchedKnobSwitchesItsSectionOn) {
  expectTouchedKnobsSwitchTheirSections<Plugin>(
      {kHPFOn, kLPFOn, kEQOn, kGateOn, kCompOn, kLimitOn},
      {
          {kHPFCut, kHPFOn},   {kLPFCut, kLPFOn},    {kLFFreq, kEQOn},     {kHFGain, kEQOn},
          {kHFQ, kEQOn},       {kGTThresh, kGateOn}, {kGTRel, kGateOn},    {kCPThresh, kCompOn},
          {kCPMix, kCompOn},   {kLMThresh, kLimitOn}, {kLMClip, kLimitOn}, {kInput, -1},
          {kOutput, -1},       {kLFPkOn, -1},        {kGTLoThr, -1},       {kGCEOrder, -1},
          {1000, -1},          {-1, -1},
      });
}

// The host display is asked to refresh when a touch turns HPFOn on, not again when it is already
// on.
TEST(ChannelPlugin, TouchRefreshesTheHostDisplayOnlyOnAChange) {
  expectTouchRefreshesTheHostDisplayOnce<Plugin>(HV_CHANNEL_PLUGIN, kHPFCut, kHPFOn);
}

// With the compressor on at its lowest threshold, a refresh alone still leaves all six meters at
// their rest readings, each 0 or 1.
TEST(ChannelPlugin, MetersRestAfterARefresh) {
  ChannelRig rig;
  rig.set(kCompOn, 1.0f);
  rig.set(kCPThresh, 0.0f);
  EXPECT_EQ(rig.metersAfterARefresh(), (std::vector<float>{0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace hv::test
