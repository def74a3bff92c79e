// What a host sees of Yarrowen through its entry: identity, names, defaults
// and texts.
#include "tests/support/HostTest.h"

namespace hv::test {
namespace {

// Each TEST_F gets a fresh load of the plugin through SetUp; tests use the plugin member of
// HostFixture.
class YarrowenHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_YARROWEN_PLUGIN); }
};

TEST_F(YarrowenHost, IdentityPinsAndNoLatency) {
  expectIdentity(*plugin, {"HV Yarrowen", "-Q^J", 5, 2});
  // Latency is zero at both rates.
  expectLatencies(*plugin, {{44100.0f, 0}, {96000.0f, 0}});
}

TEST_F(YarrowenHost, NamesDefaultsAndTheirTexts) {
  expectNamesAndDefaults(*plugin, {
      {"Bypass", 0.0f, "false"}, {"HPFCut", 0.0f, "10 Hz"},   {"HPFRes", 0.0f, "0.0 %"},
      {"LPFCut", 1.0f, "20000 Hz"}, {"LPFRes", 0.0f, "0.0 %"},
  });
}

TEST_F(YarrowenHost, DisplayTextsAtTheEnds) {
  // Each entry is a parameter index, a stored value and the expected text. Indices 1 and 3 reach
  // 10 Hz at 0 and 20000 Hz at 1, the same ends as the defaults above.
  expectDisplayTexts(*plugin, {
      {0, 1.0f, "true"},    {1, 0.5f, "2509 Hz"}, {1, 1.0f, "20000 Hz"}, {3, 0.2f, "170 Hz"},
      {3, 0.0f, "10 Hz"},   {2, 1.0f, "100.0 %"}, {4, 0.5f, "50.0 %"},
  });
}

}  // namespace
}  // namespace hv::test
