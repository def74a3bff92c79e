// What a host sees of the Limiter through its entry: identity, parameters
// and texts, the latency before and after every sample rate, and the
// look-ahead delay in 32-bit and 64-bit processing.
#include "tests/support/HostTest.h"

namespace hv::test {
namespace {

class LimiterHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_LIMITER_PLUGIN); }
  // Where a unit impulse at frame 10 leaves a 2048-frame block, on both outputs.
  template <typename Sample>
  std::vector<size_t> impulseExits() {
    std::vector<Sample> impulse(2048, Sample(0));
    impulse[10] = Sample(0.5);
    const auto out = processBlock<Sample>(*plugin, {impulse, impulse});
    std::vector<size_t> exits;
    for (const auto& channel : out)
      for (size_t i = 0; i < channel.size(); ++i)
        if (channel[i] != Sample(0)) exits.push_back(i - 10);
    return exits;
  }
};

TEST_F(LimiterHost, Identity) {
  expectIdentity(*plugin, {"HV Limiter", "-Q^4", 6, 2});
  EXPECT_EQ(plugin->vendorVersion(), 1605);
  EXPECT_EQ(plugin->numPrograms(), 1);
}

// Before the host's first setSampleRate the delay and the latency are those
// of 44.1 kHz, never the whole ring; every rate then reports its own (up to
// the ring's length, which the highest rate a host may set goes past), and
// the signal is delayed by exactly what is reported.
TEST_F(LimiterHost, LatencyMatchesTheDelayFromTheStart) {
  EXPECT_EQ(plugin->initialDelay(), 66);
  plugin->resume();
  EXPECT_EQ(impulseExits<float>(), (std::vector<size_t>{66, 66}));

  const struct {
    float rate;
    VstInt32 latency;
  } cases[] = {{48000.0f, 72}, {96000.0f, 144}, {22050.0f, 33}, {192000.0f, 288},
               {768000.0f, 1024}, {44100.0f, 66}};
  for (const auto& c : cases) {
    plugin->suspend();
    plugin->setSampleRate(c.rate);
    EXPECT_EQ(plugin->initialDelay(), c.latency) << c.rate;
    plugin->resume();
    // Two blocks: the ring may still hold the previous rate's samples.
    impulseExits<float>();
    const auto exits = impulseExits<double>();
    EXPECT_EQ(exits, (std::vector<size_t>{size_t(c.latency), size_t(c.latency)})) << c.rate;
  }
  // Bypass keeps the latency.
  plugin->setParameter(0, 1.0f);
  EXPECT_EQ(plugin->initialDelay(), 66);
}

TEST_F(LimiterHost, NamesAndDefaults) {
  expectNamesAndDefaults(
      *plugin, {{"Bypass", 0}, {"Input", 0.5f}, {"Clip", 0.5f}, {"Thresh", 1}, {"Release", 0}, {"LoMeter", 0}});
}

TEST_F(LimiterHost, DisplayTexts) {
  expectDisplayTexts(*plugin, {
      {0, 0.0f, "false"},     {0, 0.5f, "true"},       {0, -1.0f, "false"},     {1, 0.0f, "-20.0 dB"},
      {1, 0.5f, "0.0 dB"},    {1, 1.0f, "+20.0 dB"},   {2, 0.0f, "-40.0 dB"},   {2, 0.25f, "-20.0 dB"},
      {2, 0.5f, "0.0 dB"},    {2, 1.0f, "+3.0 dB"},    {3, 0.0f, "-40.0 dB"},   {3, 0.5f, "-20.0 dB"},
      {3, 1.0f, "0.0 dB"},    {4, 0.0f, "50.0 ms"},    {4, 0.5f, "287.5 ms"},   {4, 1.0f, "1000.0 ms"},
      {5, 0.0f, "false"},     {5, 1.0f, "true"},
  });
}

// Settled, a quiet sine passes at unity gain; it must not be raised while
// the threshold rises and the envelope trails it.
TEST_F(LimiterHost, NeverRaisesTheLevelWhileTheThresholdRises) {
  const float gain = gainWhileThresholdRises(*plugin, 3);
  EXPECT_LE(gain, 1.0f);
  EXPECT_GT(gain, 0.99f);
}

}  // namespace
}  // namespace hv::test
