// What a host sees of the Filter through its entry: identity, names,
// defaults and texts.
#include "tests/support/HostTest.h"

namespace hv::test {
namespace {

class FilterHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_FILTER_PLUGIN); }
};

TEST_F(FilterHost, IdentityPinsAndNoLatency) {
  expectIdentity(*plugin, {"HV Filter", "-Q^D", 4, 2});
  expectLatencies(*plugin, {{44100.0f, 0}, {96000.0f, 0}});
}

// The default cut-off is 2508.75 Hz.
TEST_F(FilterHost, NamesDefaultsAndTheirTexts) {
  expectNamesAndDefaults(*plugin, {
      {"Bypass", 0.0f, "false"}, {"Mode", 0.0f, "Lowpass"}, {"Slope", 0.0f, "12 dB/oct"}, {"Cut", 0.5f, "2509 Hz"},
  });
}

// The four positions of each switch, k / 3, and values either side of a
// boundary.
TEST_F(FilterHost, DisplayTextsAtTheEnds) {
  expectDisplayTexts(*plugin, {
      {1, 1.0f / 3.0f, "Highpass"},  {1, 2.0f / 3.0f, "Bandpass"},  {1, 1.0f, "Notch"},
      {1, 0.2499f, "Lowpass"},       {2, 1.0f / 3.0f, "24 dB/oct"}, {2, 2.0f / 3.0f, "36 dB/oct"},
      {2, 1.0f, "48 dB/oct"},        {2, 0.75f, "48 dB/oct"},      {3, 0.0f, "10 Hz"},
      {3, 1.0f, "20000 Hz"},
  });
}

}  // namespace
}  // namespace hv::test
