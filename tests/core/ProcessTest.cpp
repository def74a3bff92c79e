// The per-sample process loops: both widths, four inputs, in place, the
// +3 dB clip and the transport watch.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/InputGuard.h"

#include "tests/support/PluginTest.h"
#include "tests/fixture/Plugin.h"

namespace hv::test {
namespace {

constexpr float kLimit = 1.41254f;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

class Process : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin = loadPlugin(HV_TEST_PLUGIN);
    ASSERT_TRUE(plugin);
    plugin->setSampleRate(44100.0f);
    plugin->resume();
  }
  ScopedDataHome home;
  std::unique_ptr<host::Instance> plugin;
};

TEST_F(Process, GainAndSideChainInBothWidths) {
  plugin->setParameter(testfx::kGain, 0.25f);   // x 0.5
  plugin->setParameter(testfx::kKeyMix, 0.5f);  // + aux x 0.5
  const auto out32 = processBlock<float>(*plugin, {{0.5f, -1.0f}, {0.25f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}});
  EXPECT_EQ(out32[0], (std::vector<float>{0.75f, -0.5f}));
  EXPECT_EQ(out32[1], (std::vector<float>{0.125f, -0.5f}));

  const auto out64 =
      processBlock<double>(*plugin, {{0.1, 1e-50}, {-0.1, 0.3}, {0.0, 0.0}, {0.0, 0.0}});
  // Samples reach the effect as the nearest float and leave widened exactly.
  EXPECT_EQ(out64[0][0], static_cast<double>(0.1f * 0.5f));
  EXPECT_EQ(out64[0][1], 0.0);
  EXPECT_EQ(out64[1][0], static_cast<double>(-0.1f * 0.5f));
  EXPECT_EQ(out64[1][1], static_cast<double>(0.3f * 0.5f));
}

TEST_F(Process, InPlaceBuffers) {
  std::vector<float> left{0.2f, 0.4f}, right{0.6f, 0.8f}, auxL{1.0f, 1.0f}, auxR{0.0f, 0.0f};
  plugin->setParameter(testfx::kKeyMix, 1.0f);
  float* in[] = {left.data(), right.data(), auxL.data(), auxR.data()};
  float* out[] = {left.data(), right.data()};
  ASSERT_TRUE(plugin->process(in, out, 2));
  EXPECT_EQ(left, (std::vector<float>{1.2f, 1.4f}));
  EXPECT_EQ(right, (std::vector<float>{0.6f, 0.8f}));
}

TEST(ProcessTwoInputs, AuxiliarySamplesAreZero) {
  ScopedDataHome home;
  auto plugin = loadPlugin(HV_TEST_PLUGIN_TWO);
  plugin->setParameter(testfx::kKeyMix, 1.0f);
  const auto out = processBlock<float>(*plugin, {{0.5f, -0.25f, 0.0f}, {0.1f, 0.2f, 0.3f}});
  EXPECT_EQ(out[0], (std::vector<float>{0.5f, -0.25f, 0.0f}));
  EXPECT_EQ(out[1], (std::vector<float>{0.1f, 0.2f, 0.3f}));
}

TEST_F(Process, OutputClip) {
  const std::vector<float> in{2.0f, -2.0f, 1.4f, kLimit, -kLimit, 1.4125375f};
  const std::vector<float> silence(in.size(), 0.0f);
  const auto run = [&] { return processBlock<float>(*plugin, {in, in, silence, silence})[0]; };

  const auto clipped = run();
  const std::vector<float> expected{kLimit, -kLimit, 1.4f, kLimit, -kLimit, 1.4125375f};
  EXPECT_EQ(clipped, expected);
  // The limit is the float nearest 1.41254, not the one nearest 10^(3/20).
  EXPECT_EQ(clipped[0], 1.41253996f);
  EXPECT_GT(clipped[0], 1.4125375f);
  // A NaN that the effect itself makes (its gain stored as NaN) leaves as
  // the negative limit.
  plugin->setParameter(testfx::kGain, kNaN);
  EXPECT_EQ(run(), std::vector<float>(in.size(), -kLimit));

  // Hard clip off: everything passes, NaN included.
  plugin->setParameter(1001, 0.0f);
  EXPECT_TRUE(std::isnan(run()[0]));
  plugin->setParameter(testfx::kGain, 0.5f);
  const auto open = run();
  EXPECT_EQ(open[0], 2.0f);
  EXPECT_EQ(open[1], -2.0f);

  // The effect's forced clip holds whatever the setting says.
  plugin->setParameter(testfx::kForceClip, 1.0f);
  EXPECT_EQ(run(), expected);
}

// What enters the effect: a sample that is not finite or beyond the largest
// magnitude taken as signal is silence; every other one arrives as it is (as
// the nearest float in 64 bits), on the main and the key inputs, in both
// loops. The fixture at gain 0.5 passes its input unchanged, the key at 0.
TEST_F(Process, SamplesThatAreNoSignalEnterAsSilence) {
  plugin->setParameter(1001, 0.0f);  // no clip: the output is what entered
  const float bound = kLargestInputMagnitude;
  const float beyond = std::nextafter(bound, FLT_MAX);
  const std::vector<float> in{kNaN, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                              1e30f, -FLT_MAX, beyond, -beyond, bound, -bound, 0.5f, 1e-30f};
  const std::vector<float> entered{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, bound, -bound, 0.5f, 1e-30f};
  const std::vector<float> silence(in.size(), 0.0f);
  const auto bits = [](const std::vector<float>& x) {
    std::vector<uint32_t> b;
    for (float v : x) b.push_back(std::bit_cast<uint32_t>(v));
    return b;
  };
  EXPECT_EQ(bits(processBlock<float>(*plugin, {in, in, silence, silence})[0]), bits(entered));
  const std::vector<double> wide(in.begin(), in.end());
  const std::vector<double> wideSilence(in.size(), 0.0);
  const auto wideOut = processBlock<double>(*plugin, {wide, wide, wideSilence, wideSilence});
  const std::vector<float> widened(wideOut[1].begin(), wideOut[1].end());
  EXPECT_EQ(bits(widened), bits(entered));
  // Doubles beyond the float range become infinities and so silence.
  const auto out = processBlock<double>(*plugin, {{1e300, -1e300, 3.0e38}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}});
  EXPECT_EQ(out[0], (std::vector<double>{0.0, 0.0, 0.0}));

  // The key: gain 0 on the main pair, the key mixed in whole.
  plugin->setParameter(testfx::kGain, 0.0f);
  plugin->setParameter(testfx::kKeyMix, 1.0f);
  EXPECT_EQ(bits(processBlock<float>(*plugin, {silence, silence, in, in})[0]), bits(entered));
  const auto keyOut = processBlock<double>(*plugin, {wideSilence, wideSilence, wide, wide});
  const std::vector<float> keyWidened(keyOut[0].begin(), keyOut[0].end());
  EXPECT_EQ(bits(keyWidened), bits(entered));
}

// Hosts call process with no frames, some with null arrays then, or with a
// negative count: the block still begins and ends and asks for the
// transport, and no buffer is touched.
TEST_F(Process, NoFramesTouchNoBuffer) {
  host::TimeSettings time;
  time.transportFlags = kVstTransportChanged | kVstTransportPlaying;
  plugin->context().setTime(time);
  plugin->context().clearRecords();
  float* noFloats[4] = {};
  double* noDoubles[4] = {};
  int blocks = 0;
  for (VstInt32 frames : {0, -1, std::numeric_limits<VstInt32>::min()}) {
    ASSERT_TRUE(plugin->process(static_cast<float**>(nullptr), nullptr, frames));
    ASSERT_TRUE(plugin->process(noFloats, noFloats, frames));
    ASSERT_TRUE(plugin->process(static_cast<double**>(nullptr), nullptr, frames));
    ASSERT_TRUE(plugin->process(noDoubles, noDoubles, frames));
    blocks += 4;
  }
  EXPECT_EQ(plugin->parameterDisplay(testfx::kBlocks), std::to_string(blocks) + "/" + std::to_string(blocks));
  EXPECT_EQ(plugin->parameterDisplay(testfx::kStarts), std::to_string(blocks));
  EXPECT_EQ(plugin->context().recordsOf(audioMasterGetTime).size(), static_cast<size_t>(blocks));
}

TEST_F(Process, TransportStartsAndBlockBrackets) {
  host::TimeSettings time;
  time.transportFlags = kVstTransportChanged | kVstTransportPlaying;
  plugin->context().setTime(time);
  plugin->context().clearRecords();

  // A block of no frames still brackets and still asks for the transport.
  processBlock<float>(*plugin, {{}, {}, {}, {}});
  EXPECT_EQ(plugin->parameterDisplay(testfx::kStarts), "1");
  EXPECT_EQ(plugin->parameterDisplay(testfx::kBlocks), "1/1");
  const auto queries = plugin->context().recordsOf(audioMasterGetTime);
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_EQ(queries[0].value, kVstTransportChanged | kVstTransportPlaying);

  processBlock<double>(*plugin, {{0.0}, {0.0}, {0.0}, {0.0}});
  EXPECT_EQ(plugin->parameterDisplay(testfx::kStarts), "2");  // every block that reports both flags

  const VstInt32 notStarting[] = {kVstTransportPlaying, kVstTransportChanged, 0};
  for (VstInt32 flags : notStarting) {
    time.transportFlags = flags;
    plugin->context().setTime(time);
    processBlock<float>(*plugin, {{0.0f}, {0.0f}, {0.0f}, {0.0f}});
  }
  time.enabled = false;
  plugin->context().setTime(time);
  processBlock<float>(*plugin, {{0.0f}, {0.0f}, {0.0f}, {0.0f}});
  EXPECT_EQ(plugin->parameterDisplay(testfx::kStarts), "2");
  EXPECT_EQ(plugin->parameterDisplay(testfx::kBlocks), "6/6");
}

}  // namespace
}  // namespace hv::test
