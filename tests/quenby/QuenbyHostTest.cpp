// What a host sees of the de-esser through its entry.
#include <cmath>

#include "tests/support/HostTest.h"
#include "tests/support/Signals.h"

namespace hv::test {
namespace {

// Each TEST_F loads a new plugin in SetUp, so parameter changes in one test never carry into the
// next.
class QuenbyHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_QUENBY_PLUGIN); }
};

TEST_F(QuenbyHost, IdentityPinsAndNoLatency) {
  // The count of 10 matches the ten parameters listed in the next test.
  expectIdentity(*plugin, {"HV Quenby", "-Q^M", 10, 2});
  EXPECT_EQ(plugin->initialDelay(), 0);
  // No latency is reported at 96 kHz either.
  expectLatencies(*plugin, {{96000.0f, 0}});
}

TEST_F(QuenbyHost, NamesDefaultsAndTheirTexts) {
  expectNamesAndDefaults(*plugin, {
      {"Bypass", 0.0f, "false"},        {"Listen", 0.0f, "false"},     {"Input", 0.5f, "0.0 dB"},
      {"FreqLo", 0.48074985f, "2000 Hz"}, {"FreqHi", 0.8570939f, "10000 Hz"},
      {"Thresh", 1.0f, "0.0 dB"},       {"Amount", 0.5f, "50.0 %"},    {"Attack", 0.0f, "1.0 ms"},
      {"Release", 0.0f, "50.0 ms"},     {"LoMeter", 0.0f, "false"},
  });
}

TEST_F(QuenbyHost, DisplayTextsAtTheEnds) {
  // Each entry is {parameter index, value, expected text}. Booleans read 0.5 as true and −1 as
  // false. Release is not linear: 0.5 reads 100 ms, not the 150 ms halfway between 50 and 250.
  // Thresh at 0.9999 keeps the sign of its small negative value, showing "-0.0 dB".
  expectDisplayTexts(*plugin, {
      {0, 0.5f, "true"},       {0, -1.0f, "false"},     {1, 1.0f, "true"},      {9, 0.1f, "true"},
      {2, 0.0f, "-20.0 dB"},   {2, 1.0f, "+20.0 dB"},   {3, 0.0f, "1000 Hz"},   {3, 1.0f, "10000 Hz"},
      {4, 0.0f, "1500 Hz"},    {4, 1.0f, "15000 Hz"},   {5, 0.0f, "-80.0 dB"},  {5, 0.5f, "-40.0 dB"},
      {5, 0.99999f, "0.0 dB"}, {5, 0.9999f, "-0.0 dB"}, {6, 0.0f, "0.0 %"},     {6, 1.0f, "100.0 %"},
      {7, 1.0f, "100.0 ms"},   {8, 1.0f, "250.0 ms"},   {8, 0.5f, "100.0 ms"},
  });
}

// The 64-bit loop runs the same single-precision code.
TEST_F(QuenbyHost, ThirtyTwoAndSixtyFourBitProcessingAgree) {
  plugin->setSampleRate(48000.0f);
  plugin->setParameter(5, 0.3f);  // Thresh -56 dB: the mid band is compressed
  plugin->setParameter(6, 0.9f);
  plugin->resume();
  // Both instances get the same noise on both channels.
  const std::vector<float> in = noise(2048, 0.6f);
  const std::vector<double> wide(in.begin(), in.end());
  const auto narrowOut = processBlock<float>(*plugin, {in, in});
  // A second, freshly loaded instance starts from the same state as the first; reusing the first
  // would carry its filter state into the 64-bit run.
  auto fresh = loadPlugin(HV_QUENBY_PLUGIN);
  fresh->setSampleRate(48000.0f);
  fresh->setParameter(5, 0.3f);
  fresh->setParameter(6, 0.9f);
  fresh->resume();
  const auto wideOut = processBlock<double>(*fresh, {wide, wide});
  ASSERT_TRUE(allFinite(narrowOut[0]));
  for (size_t i = 0; i < in.size(); ++i) {
    // Exact equality, not a tolerance, since both paths compute in single precision.
    ASSERT_EQ(static_cast<float>(wideOut[0][i]), narrowOut[0][i]) << i;
    ASSERT_EQ(static_cast<float>(wideOut[1][i]), narrowOut[1][i]) << i;
  }
}

}  // namespace
}  // namespace hv::test
