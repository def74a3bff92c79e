// What a host sees of Kelvor through its entry: identity, names, defaults
// and texts.
#include "tests/support/HostTest.h"

namespace hv::test {
namespace {

class KelvorHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_KELVOR_PLUGIN); }
};

TEST_F(KelvorHost, IdentityPinsAndNoLatency) {
  expectIdentity(*plugin, {"HV Kelvor", "-Q^I", 4, 2});
  expectLatencies(*plugin, {{44100.0f, 0}, {96000.0f, 0}});
}

TEST_F(KelvorHost, NamesDefaultsAndTheirTexts) {
  expectNamesAndDefaults(*plugin, {
      {"Bypass", 0.0f, "false"}, {"Input", 0.5f, "0.0 dB"}, {"Freq", 0.5f, "1000 Hz"}, {"Gain", 0.5f, "0.0 dB"},
  });
}

// The plus sign shows above the knobs' centre; the tilt reads its nominal
// range, 12 dB either way.
TEST_F(KelvorHost, DisplayTextsAtTheEnds) {
  expectDisplayTexts(*plugin, {
      {0, 0.5f, "true"},      {1, 1.0f, "+20.0 dB"}, {1, 0.0f, "-20.0 dB"}, {1, 0.6f, "+4.0 dB"},
      {1, 0.3f, "-8.0 dB"},   {2, 0.0f, "500 Hz"},   {2, 1.0f, "2500 Hz"},  {2, 0.3f, "680 Hz"},
      {3, 1.0f, "+12.0 dB"},  {3, 0.0f, "-12.0 dB"}, {3, 0.75f, "+6.0 dB"}, {3, 0.3f, "-4.8 dB"},
  });
}

}  // namespace
}  // namespace hv::test
