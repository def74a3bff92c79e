// What a host sees of the Tarvel strip through its entry: identity, no
// latency, names, defaults, texts, preset keys and both process loops.
#include "tests/support/HostTest.h"
#include "tests/tarvel/TarvelRig.h"

namespace hv::tarvel {
namespace {

// Each test gets the Tarvel deliverable loaded through its entry in SetUp, so plugin in every
// TEST_F below is that host-side instance.
class TarvelHost : public test::HostFixture<> {
 protected:
  void SetUp() override { load(HV_TARVEL_PLUGIN); }
};

TEST_F(TarvelHost, IdentityAndNoLatency) {
  // The 40 here matches the forty names checked in NamesAndDefaults.
  test::expectIdentity(*plugin, {"HV Tarvel", "-Q^O", 40, 2});
  EXPECT_EQ(plugin->initialDelay(), 0);
  // Latency stays zero at the lowest, a common and the highest rate, not only at the rate the
  // instance loaded with.
  test::expectLatencies(*plugin, {{22050.0f, 0}, {48000.0f, 0}, {192000.0f, 0}});
}

TEST_F(TarvelHost, NamesAndDefaults) {
  // Entries are in index order, so InMode lands at 32, Invert L at 33, HFQ at 35, LFPkOn at 36,
  // GTLoThr at 38 and LoMeter at 39, the indices the texts below use.
  test::expectNamesAndDefaults(*plugin, {
      {"Bypass", 0},    {"Input", 0.5f},    {"HPFOn", 0},      {"HPFCut", 0},     {"LPFOn", 0},
      {"LPFCut", 1},    {"GCEOrder", 0},    {"EQOn", 0},       {"LFFreq", 0.5f},  {"LFQ", 0},
      {"LFGain", 0.5f}, {"LMFFreq", 0.5f},  {"LMFQ", 0},       {"LMFGain", 0.5f}, {"HMFFreq", 0.5f},
      {"HMFQ", 0},      {"HMFGain", 0.5f},  {"HFFreq", 0.5f},  {"HFGain", 0.5f},  {"GateOn", 0},
      {"GTThresh", 0},  {"GTAtt", 0},       {"GTHold", 0},     {"GTRel", 0},      {"CompOn", 0},
      {"CPThresh", 1},  {"CPRatio", 0},     {"CPAtt", 0},      {"CPRel", 0},      {"CPMakeup", 0},
      {"CPMix", 1},     {"Output", 0.5f},   {"InMode", 0},     {"Invert L", 0},   {"Invert R", 0},
      {"HFQ", 0},       {"LFPkOn", 1},      {"HFPkOn", 1},     {"GTLoThr", 0},    {"LoMeter", 0},
  });
}

TEST_F(TarvelHost, DisplayTexts) {
  // Each entry is index, normalised value, text; for InMode 0.19 still reads Normal while 0.2
  // already reads Swap L/R, so each step starts at its lower boundary (0.2, 0.4, 0.6, 0.8).
  test::expectDisplayTexts(*plugin, {
      {32, 0.0f, "Normal"},    {32, 0.19f, "Normal"},   {32, 0.2f, "Swap L/R"}, {32, 0.25f, "Swap L/R"},
      {32, 0.4f, "L Only"},    {32, 0.5f, "L Only"},    {32, 0.6f, "R Only"},   {32, 0.75f, "R Only"},
      {32, 0.8f, "Mono Mix"},  {32, 1.0f, "Mono Mix"},  {33, 1.0f, "true"},     {34, 0.0f, "false"},
      {6, 0.5f, "G-E-C"},      {6, 0.66f, "E-G-C"},     {0, 0.5f, "true"},      {1, 1.0f, "+20.0 dB"},
      {5, 1.0f, "15000 Hz"},   {22, 1.0f, "1000.0 ms"}, {26, 1.0f, "10.0:1"},   {35, 0.5f, "50.0 %"},
      {36, 0.0f, "false"},     {39, 1.0f, "true"},
  });

  // GTThresh follows the stored GTLoThr, index 38.
  EXPECT_EQ(textOf(kGTThresh, 0.0f), "-40.0 dB");
  // With GTLoThr at 1 the same GTThresh value 0 reads -80 dB instead of -40 dB.
  plugin->setParameter(kGTLoThr, 1.0f);
  EXPECT_EQ(plugin->parameterDisplay(kGTThresh), "-80.0 dB");
}

TEST_F(TarvelHost, PresetKeysAreTheKeysNotTheHostNames) {
  // Reaches the Plugin object behind the host's effect pointer to read the preset keys from its
  // parameter table.
  auto* effect = static_cast<Plugin*>(static_cast<AudioEffect*>(plugin->effect()->object));
  // The key drops the space that the host name Invert L has.
  EXPECT_STREQ(effect->parameter(kInvertL).key, L"InvertL");
  EXPECT_STREQ(effect->parameter(kInvertR).key, L"InvertR");
  EXPECT_STREQ(effect->parameter(kInMode).key, L"InMode");
  EXPECT_STREQ(effect->parameter(kLoMeter).key, L"LoMeter");
}

// Swap L/R with the left inverted, in both process loops.
TEST_F(TarvelHost, ProcessesInBothPrecisions) {
  plugin->setSampleRate(48000.0f);
  plugin->setParameter(kInMode, 0.25f);
  plugin->setParameter(kInvertL, 1.0f);
  plugin->resume();
  const auto single = test::processBlock<float>(*plugin, {std::vector<float>(64, 0.5f), std::vector<float>(64, 0.25f)});
  // The right input 0.25 comes out on the left, and the left 0.5, inverted, comes out as -0.5 on
  // the right.
  EXPECT_EQ(single[0].back(), 0.25f);
  EXPECT_EQ(single[1].back(), -0.5f);
  // The double loop runs on the same instance right after the float block and must give the same
  // exact values.
  const auto wide = test::processBlock<double>(*plugin, {std::vector<double>(64, 0.5), std::vector<double>(64, 0.25)});
  EXPECT_EQ(wide[0].back(), 0.25);
  EXPECT_EQ(wide[1].back(), -0.5);
}

}  // namespace
}  // namespace hv::tarvel
