// What a host sees of Zenthar through its entry: identity, names, defaults
// and texts, the rate's following Sync.
#include "tests/support/HostTest.h"

namespace hv::test {
namespace {

class ZentharHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_ZENTHAR_PLUGIN); }
};

TEST_F(ZentharHost, IdentityPinsAndNoLatency) {
  expectIdentity(*plugin, {"HV Zenthar", "-Q^N", 8, 2});
  expectLatencies(*plugin, {{44100.0f, 0}, {96000.0f, 0}});
}

TEST_F(ZentharHost, NamesDefaultsAndTheirTexts) {
  expectNamesAndDefaults(*plugin, {
      {"Bypass", 0.0f, "false"}, {"Sync", 0.0f, "false"},  {"Shape", 0.0f, "Sine"},     {"Rate", 0.0f, "0.010 Hz"},
      {"Depth", 0.5f, "0.0 %"},  {"Cut", 1.0f, "20000 Hz"}, {"Res", 0.0f, "0.0 %"},     {"Type", 0.0f, "LP24"},
  });
}

// The switches' positions k / (n - 1) and values either side of a boundary;
// the rate shows a note value while Sync is on.
TEST_F(ZentharHost, DisplayTextsAtTheEnds) {
  expectDisplayTexts(*plugin, {
      {2, 0.5f, "Square"},     {2, 1.0f, "Saw"},       {2, 0.29f, "Sine"},     {3, 1.0f, "20.000 Hz"},
      {1, 1.0f, "true"},       {3, 0.0f, "8/1"},       {3, 1.0f, "1/32T"},     {1, 0.0f, "false"},
      {3, 0.3f, "1.809 Hz"},   {4, 1.0f, "+100.0 %"},  {4, 0.0f, "-100.0 %"},  {5, 0.0f, "20 Hz"},
      {5, 0.3f, "559 Hz"},     {6, 1.0f, "100.0 %"},   {7, 0.25f, "LP12"},     {7, 0.5f, "HP"},
      {7, 0.75f, "BP"},        {7, 1.0f, "Notch"},     {7, 0.19999f, "LP24"},  {7, 0.2f, "LP12"},
  });
}

}  // namespace
}  // namespace hv::test
