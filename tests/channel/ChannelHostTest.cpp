// What a host sees of the Channel strip through its entry.
#include "tests/support/HostTest.h"

namespace hv::test {
namespace {

// Each test loads the Channel plugin anew through its host entry before it runs.
class ChannelHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_CHANNEL_PLUGIN); }
};

TEST_F(ChannelHost, IdentityAndLatency) {
  expectIdentity(*plugin, {"HV Channel", "-Q^0", 41, 2});
  // Valid before the host sets a rate: 44.1 kHz.
  EXPECT_EQ(plugin->initialDelay(), 66);
  // Latency follows the rate from 66 frames at 44.1 kHz: 66 × 48000 / 44100 is about 71.8, so 72;
  // 96 kHz gives 144 and 22.05 kHz gives 33. The last rate set is 22.05 kHz, so 33 holds below.
  expectLatencies(*plugin, {{48000.0f, 72}, {96000.0f, 144}, {44100.0f, 66}, {22050.0f, 33}});
  // Index 32 is LimitOn in the parameter order of the names list.
  plugin->setParameter(32, 1.0f);  // LimitOn does not change it
  EXPECT_EQ(plugin->initialDelay(), 33);
}

// The output stage's limiter (LimitOn, LMThresh) never adds gain either.
TEST_F(ChannelHost, LimiterNeverRaisesTheLevelWhileItsThresholdRises) {
  plugin->setParameter(32, 1.0f);
  // Index 33 is LMThresh; the limiter is switched on first, so the rising threshold is heard.
  const float gain = gainWhileThresholdRises(*plugin, 33);
  // The gain may dip a little while the threshold moves, but never above unity and not below 0.99.
  EXPECT_LE(gain, 1.0f);
  EXPECT_GT(gain, 0.99f);
}

TEST_F(ChannelHost, NamesAndDefaults) {
  // The list runs in parameter index order, 0 to 40, so its 41 entries match the count given to
  // expectIdentity.
  expectNamesAndDefaults(*plugin, {
      {"Bypass", 0},    {"Input", 0.5f},    {"HPFOn", 0},      {"HPFCut", 0},     {"LPFOn", 0},
      {"LPFCut", 1},    {"GCEOrder", 0},    {"EQOn", 0},       {"LFFreq", 0.5f},  {"LFQ", 0},
      {"LFGain", 0.5f}, {"LMFFreq", 0.5f},  {"LMFQ", 0},       {"LMFGain", 0.5f}, {"HMFFreq", 0.5f},
      {"HMFQ", 0},      {"HMFGain", 0.5f},  {"HFFreq", 0.5f},  {"HFGain", 0.5f},  {"GateOn", 0},
      {"GTThresh", 0},  {"GTAtt", 0},       {"GTHold", 0},     {"GTRel", 0},      {"CompOn", 0},
      {"CPThresh", 1},  {"CPRatio", 0},     {"CPAtt", 0},      {"CPRel", 0},      {"CPMakeup", 0},
      {"CPMix", 1},     {"Output", 0.5f},   {"LimitOn", 0},    {"LMThresh", 1},   {"LMRel", 0},
      {"LMClip", 0.5f}, {"HFQ", 0},         {"LFPkOn", 1},     {"HFPkOn", 1},     {"GTLoThr", 0},
      {"LoMeter", 0},
  });
}

TEST_F(ChannelHost, DisplayTexts) {
  // Each entry is index, value, text. Index 6 (GCEOrder) moves to G-E-C already at 0.33 and to
  // E-G-C at 0.66; index 0 (Bypass) reads "true" at 0.5 and "false" at -1.
  expectDisplayTexts(*plugin, {
      {6, 0.0f, "G-C-E"},      {6, 0.5f, "G-E-C"},      {6, 1.0f, "E-G-C"},
      {6, 0.33f, "G-E-C"},     {6, 0.66f, "E-G-C"},     {0, 0.0f, "false"},
      {0, 0.5f, "true"},       {0, -1.0f, "false"},     {1, 1.0f, "+20.0 dB"},
      {1, 0.5f, "0.0 dB"},     {3, 0.0f, "10 Hz"},      {5, 1.0f, "15000 Hz"},
      {9, 0.5f, "50.0 %"},     {10, 1.0f, "+12.0 dB"},  {22, 1.0f, "1000.0 ms"},
      {25, 1.0f, "0.0 dB"},    {25, 0.0f, "-40.0 dB"},  {26, 0.0f, "1.0:1"},
      {26, 1.0f, "10.0:1"},    {29, 1.0f, "20.0 dB"},   {35, 0.0f, "-40.0 dB"},
      {35, 0.5f, "0.0 dB"},    {35, 1.0f, "+3.0 dB"},   {17, 1.0f, "20000 Hz"},
  });

  // GTThresh follows the stored GTLoThr.
  EXPECT_EQ(textOf(20, 0.0f), "-40.0 dB");
  // Index 39 is GTLoThr: stored at 1 it moves the bottom of index 20's (GTThresh) range from -40
  // dB to -80 dB, while 1.0 still reads 0.0 dB.
  plugin->setParameter(39, 1.0f);
  EXPECT_EQ(plugin->parameterDisplay(20), "-80.0 dB");
  EXPECT_EQ(textOf(20, 1.0f), "0.0 dB");
}

}  // namespace
}  // namespace hv::test
