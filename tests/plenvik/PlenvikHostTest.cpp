// What a host sees of Plenvik through its entry: identity, names, defaults
// and texts.
#include "tests/support/HostTest.h"

namespace hv::test {
namespace {

class PlenvikHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_PLENVIK_PLUGIN); }
};

TEST_F(PlenvikHost, IdentityPinsAndNoLatency) {
  expectIdentity(*plugin, {"HV Plenvik", "-Q^P", 10, 2});
  expectLatencies(*plugin, {{44100.0f, 0}, {96000.0f, 0}});
}

TEST_F(PlenvikHost, NamesDefaultsAndTheirTexts) {
  expectNamesAndDefaults(*plugin, {
      {"Bypass", 0.0f, "false"},          {"Input", 0.5f, "0.0 dB"},        {"FreqLo", 0.34314284f, "250 Hz"},
      {"FreqHi", 0.505556f, "2500 Hz"},   {"GainLo", 0.5f, "0.0 dB"},       {"GainMid", 0.5f, "0.0 dB"},
      {"GainHi", 0.5f, "0.0 dB"},         {"KillLo", 0.0f, "false"},        {"KillMid", 0.0f, "false"},
      {"KillHi", 0.0f, "false"},
  });
}

TEST_F(PlenvikHost, DisplayTextsAtTheEnds) {
  expectDisplayTexts(*plugin, {
      {1, 0.0f, "-20.0 dB"},  {1, 1.0f, "+20.0 dB"},  {2, 0.0f, "50 Hz"},    {2, 0.6f, "1119 Hz"},
      {2, 1.0f, "5000 Hz"},   {3, 0.0f, "200 Hz"},    {3, 0.3f, "681 Hz"},   {3, 1.0f, "18000 Hz"},
      {4, 1.0f, "6.0 dB"},    {5, 0.25f, "-6.0 dB"},  {6, 0.1f, "-14.0 dB"}, {4, 0.0f, "-inf"},
      // A gain stored below 0 plays silent and says so.
      {4, -0.2f, "-inf"},     {7, 1.0f, "true"},      {8, 0.5f, "true"},
  });
}

}  // namespace
}  // namespace hv::test
