// The meter exchange between the audio thread and the editor's idle.
#include <cmath>
#include <limits>

#include "core/MeterExchange.h"
#include "tests/support/PluginTest.h"
#include "tests/fixture/Plugin.h"

namespace hv::test {
namespace {

TEST(MeterExchange, PeaksAccumulateUntilReadThenRest) {
  constexpr MeterKind kinds[] = {MeterKind::Level, MeterKind::Level, MeterKind::Reduction, MeterKind::Reduction,
                                 MeterKind::Level, MeterKind::Level};
  MeterExchange meters(kinds);
  meters.latch();
  meters.gatherLevel(0, -1.5f);
  meters.gatherGain(2, 0.5f);
  meters.publish();
  for (int quiet = 0; quiet < 10; ++quiet) {
    meters.latch();
    meters.gatherLevel(0, 0.1f);
    meters.gatherGain(2, 0.9f);
    meters.publish();
  }
  EXPECT_EQ(meters.read(0, false), 1.5f);
  EXPECT_EQ(meters.read(2, false), 0.5f);
  EXPECT_EQ(meters.read(0, false), 0.0f);
  EXPECT_EQ(meters.read(2, false), 1.0f);
  EXPECT_EQ(meters.read(3, false), 1.0f);  // unused meters rest
  for (int index : {6, -1, 100}) EXPECT_EQ(meters.read(index, false), 0.0f);

  // A NaN sample does not replace a peak.
  meters.latch();
  meters.gatherLevel(1, 0.5f);
  meters.gatherLevel(1, std::numeric_limits<float>::quiet_NaN());
  meters.publish();
  EXPECT_EQ(meters.read(1, false), 0.5f);
}

TEST(MeterExchange, ThroughTheEffect) {
  ScopedDataHome home;
  testfx::Plugin plugin(nullptr);
  std::vector<float> left{0.25f, -0.5f}, right{0.1f, 0.0f}, aux{0.0f, 0.0f};
  float* in[] = {left.data(), right.data(), aux.data(), aux.data()};
  std::vector<float> outL(2), outR(2);
  float* out[] = {outL.data(), outR.data()};
  plugin.processReplacing(in, out, 2);

  EXPECT_EQ(plugin.getMeterLevel(0), 0.5f);
  EXPECT_EQ(plugin.getMeterLevel(0), 0.0f);  // second read: rest
  EXPECT_EQ(plugin.getMeterLevel(2), 1.0f);
  EXPECT_EQ(plugin.getMeterLevel(6), 0.0f);

  // Bypassed: rest values, and the published value is reset as well.
  plugin.processReplacing(in, out, 2);
  plugin.storeValue(testfx::kBypass, 0.5f);
  EXPECT_EQ(plugin.getMeterLevel(4), 0.0f);
  plugin.storeValue(testfx::kBypass, 0.0f);
  EXPECT_EQ(plugin.getMeterLevel(4), 0.0f);
  EXPECT_EQ(plugin.getMeterLevel(5), 0.1f);

  // A refresh restarts every meter, unless a block follows it.
  plugin.processReplacing(in, out, 2);
  plugin.refreshParameters();
  EXPECT_EQ(plugin.getMeterLevel(1), 0.0f);
  plugin.processReplacing(in, out, 2);
  EXPECT_EQ(plugin.getMeterLevel(1), 0.1f);
}

}  // namespace
}  // namespace hv::test
