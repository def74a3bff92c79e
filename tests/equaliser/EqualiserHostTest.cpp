// What a host sees of the Equaliser through its entry: identity, names,
// defaults and texts.
#include "tests/support/HostTest.h"

namespace hv::test {
namespace {

class EqualiserHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_EQUALISER_PLUGIN); }
};

TEST_F(EqualiserHost, IdentityPinsAndNoLatency) {
  expectIdentity(*plugin, {"HV Equaliser", "-Q^1", 17, 2});
  expectLatencies(*plugin, {{44100.0f, 0}, {96000.0f, 0}});
}

// LFFreq and LMFFreq default to 172.5 and 612.5 Hz, whose texts are ties.
TEST_F(EqualiserHost, NamesDefaultsAndTheirTexts) {
  expectNamesAndDefaults(*plugin, {
      {"Bypass", 0.0f, "false"},    {"Input", 0.5f, "0.0 dB"},      {"LFPeakOn", 1.0f, "true"},
      {"LFFreq", 0.5f},             {"LFQ", 0.0f, "0.0 %"},          {"LFGain", 0.5f, "0.0 dB"},
      {"LMFFreq", 0.5f},            {"LMFQ", 0.0f, "0.0 %"},         {"LMFGain", 0.5f, "0.0 dB"},
      {"HMFFreq", 0.5f, "2300 Hz"}, {"HMFQ", 0.0f, "0.0 %"},         {"HMFGain", 0.5f, "0.0 dB"},
      {"HFPeakOn", 1.0f, "true"},   {"HFFreq", 0.5f, "6125 Hz"},     {"HFQ", 0.0f, "0.0 %"},
      {"HFGain", 0.5f, "0.0 dB"},   {"LoCut", 0.0f, "Inactive"},
  });
}

TEST_F(EqualiserHost, DisplayTextsAtTheEnds) {
  expectDisplayTexts(*plugin, {
      {1, 0.0f, "-20.0 dB"},    {1, 1.0f, "+20.0 dB"},   {2, 0.0f, "false"},      {12, 0.5f, "true"},
      {3, 0.0f, "30 Hz"},       {3, 1.0f, "600 Hz"},     {6, 0.0f, "150 Hz"},     {6, 1.0f, "2000 Hz"},
      {9, 0.0f, "400 Hz"},      {9, 1.0f, "8000 Hz"},    {13, 0.0f, "1500 Hz"},   {13, 1.0f, "20000 Hz"},
      {4, 1.0f, "100.0 %"},     {10, 0.25f, "25.0 %"},   {5, 1.0f, "+12.0 dB"},   {15, 0.0f, "-12.0 dB"},
      {8, 0.75f, "+7.9 dB"},    {11, 0.25f, "-4.1 dB"},
      // The low cut reads "Inactive" wherever it does not run: at 0 and for
      // a stored value below 0; the smallest value above 0 runs at 10 Hz.
      {16, 1e-4f, "10 Hz"},     {16, 0.3f, "144 Hz"},    {16, 1.0f, "1500 Hz"},   {16, -0.3f, "Inactive"},
      {16, 0.0f, "Inactive"},
  });
}

}  // namespace
}  // namespace hv::test
