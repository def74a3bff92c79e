// Rendering through the fixture effect: which file feeds which input, 32 and
// 64 bit, separate and shared buffers, partial blocks and the transport.
#include <gtest/gtest.h>

#include "host/Instance.h"
#include "host/Render.h"
#include "host/Signals.h"

namespace hv::host {
namespace {

// Each test gets a freshly loaded fixture effect at 48 kHz with blocks of 64, resumed before any
// render; a failed load ends the test with the loader's error text, because a fatal failure in
// SetUp skips the test body.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    instance = Instance::load(HV_FIXTURE_EFFECT, error);
    ASSERT_TRUE(instance) << error;
    instance->setSampleRate(48000.0f);
    instance->setBlockSize(64);
    instance->resume();
  }
  // Channel c, frame n holds step * n * (c + 1), so the channels differ and each sample shows
  // where it came from; with step 1/256, channel 1 at frame 3 is 3 * 2 / 256 = 0.0234375. These
  // small multiples of a power of two are exact in float, which lets the tests compare sums with
  // exact equality even in single precision.
  static AudioData ramp(int channels, size_t frames, double step) {
    AudioData audio;
    audio.resize(channels, frames);
    for (int c = 0; c < channels; ++c) {
      for (size_t n = 0; n < frames; ++n) {
        audio.channels[static_cast<size_t>(c)][n] = step * static_cast<double>(n) * (c + 1);
      }
    }
    return audio;
  }
  std::unique_ptr<Instance> instance;
};

TEST_F(RenderTest, FeedsMainAndAuxiliaryInputsInEveryBufferLayout) {
  const AudioData main = ramp(2, 150, 1.0 / 256);  // 150: two whole blocks of 64 and a part
  const AudioData auxiliary = ramp(1, 100, 1.0 / 1024);  // mono and shorter: silence after it
  // All four layouts: single or double precision, each with separate or shared in and out buffers.
  for (bool doublePrecision : {false, true}) {
    for (bool inPlace : {false, true}) {
      SCOPED_TRACE(testing::Message() << "double " << doublePrecision << " in place " << inPlace);
      RenderOptions options;
      options.blockSize = 64;
      options.doublePrecision = doublePrecision;
      options.inPlace = inPlace;
      AudioData output;
      std::string error;
      ASSERT_TRUE(render(*instance, main, &auxiliary, options, output, error)) << error;
      ASSERT_EQ(output.channelCount(), 2);
      ASSERT_EQ(output.frames(), 150u);
      for (size_t n = 0; n < 150; ++n) {
        // The auxiliary file ends at frame 100, so from there on it contributes zero.
        const double aux = n < 100 ? auxiliary.channels[0][n] : 0.0;
        // The fixture is expected to add the auxiliary input to each main channel, exactly and on
        // both outputs.
        ASSERT_EQ(output.channels[0][n], main.channels[0][n] + aux) << n;
        ASSERT_EQ(output.channels[1][n], main.channels[1][n] + aux) << n;
      }
    }
  }
}

// With no auxiliary file the output is the main input alone, and a mono main file reaches both
// outputs.
TEST_F(RenderTest, MonoMainFeedsBothInputsAndNoAuxiliaryGivesSilence) {
  const AudioData mono = ramp(1, 10, 0.125);
  AudioData output;
  std::string error;
  ASSERT_TRUE(render(*instance, mono, nullptr, RenderOptions{}, output, error)) << error;
  EXPECT_EQ(output.channels[0], mono.channels[0]);
  EXPECT_EQ(output.channels[1], mono.channels[0]);
}

TEST_F(RenderTest, SingleProcessingRoundsEachSampleToFloat) {
  AudioData main;
  main.channels = {{0.1}, {0.1}};
  instance->setParameter(0, 1.0f);
  AudioData output;
  std::string error;
  ASSERT_TRUE(render(*instance, main, nullptr, RenderOptions{}, output, error));
  // 0.1 has no exact float, so the single-precision path returns the nearest float widened back to
  // double, which differs from 0.1; the double path keeps 0.1 itself.
  EXPECT_EQ(output.channels[0][0], static_cast<double>(0.1f));
  RenderOptions wide;
  wide.doublePrecision = true;
  ASSERT_TRUE(render(*instance, main, nullptr, wide, output, error));
  EXPECT_EQ(output.channels[0][0], 0.1);
}

TEST_F(RenderTest, MovesThePlayingTransportOnByEachBlock) {
  TimeSettings time;
  // Playing, with the changed flag set for the first block only.
  time.transportFlags = kVstTransportPlaying | kVstTransportChanged;
  instance->context().setTime(time);
  RenderOptions options;
  options.blockSize = 64;
  AudioData output;
  std::string error;
  // 150 frames in blocks of 64 start blocks at 0, 64 and 128, so the effect asks for the time
  // three times.
  ASSERT_TRUE(render(*instance, ramp(2, 150, 0.0), nullptr, options, output, error));
  // The last block started at 128; the changed flag went with the first.
  EXPECT_EQ(instance->getParameter(1), 128.0f);
  // The position moves on by each block's length, 64 + 64 + 22 = 150, not by a whole final block.
  EXPECT_EQ(instance->context().time().samplePosition, 150.0);
  EXPECT_EQ(instance->context().time().transportFlags, kVstTransportPlaying);
  const auto queries = instance->context().recordsOf(audioMasterGetTime);
  ASSERT_EQ(queries.size(), 3u);
  EXPECT_EQ(queries[0].value, 3);

  // With time info disabled, the fixture reads no time at all and its position parameter falls
  // back to -1.
  time.enabled = false;
  instance->context().setTime(time);
  ASSERT_TRUE(render(*instance, ramp(2, 10, 0.0), nullptr, options, output, error));
  EXPECT_EQ(instance->getParameter(1), -1.0f);  // no time info at all
}

TEST_F(RenderTest, ReportsImpossibleSettings) {
  RenderOptions options;
  options.blockSize = 0;
  AudioData output;
  std::string error;
  // A block size of zero is refused, with an error that names the block size.
  EXPECT_FALSE(render(*instance, ramp(2, 10, 0.0), nullptr, options, output, error));
  EXPECT_NE(error.find("block size"), std::string::npos);
}

TEST_F(RenderTest, BenchmarkMeasuresWithoutRecording) {
  // Records are cleared first, so an empty list afterwards shows that benchmarking itself records
  // nothing.
  instance->context().clearRecords();
  RenderOptions options;
  options.blockSize = 256;
  const auto nanos = benchmark(*instance, 0.05, 48000, options);
  ASSERT_TRUE(nanos.has_value());
  EXPECT_GT(*nanos, 0.0);
  EXPECT_TRUE(instance->context().records().empty());
}

TEST_F(RenderTest, InstanceReadsTheFixturesIdentity) {
  EXPECT_EQ(instance->effectName(), "Fixture");
  EXPECT_EQ(instance->vendorString(), "Test Vendor");
  EXPECT_EQ(instance->productString(), "Fixture Product");
  EXPECT_EQ(instance->vendorVersion(), 7);
  EXPECT_EQ(instance->uniqueIdText(), "HvFx");
  EXPECT_EQ(instance->initialDelay(), 3);
  EXPECT_EQ(instance->numInputs(), 4);
  // Four inputs give valid indices 0 to 3, so index 3 exists and index 4 does not.
  ASSERT_TRUE(instance->inputPin(3).has_value());
  EXPECT_EQ(instance->inputPin(3)->label, "4");
  EXPECT_FALSE(instance->inputPin(4).has_value());
  EXPECT_FALSE(instance->outputPin(2).has_value());
  instance->setParameter(0, 0.5f);
  EXPECT_EQ(instance->parameterDisplay(0), "half");
  EXPECT_EQ(instance->parameterLabel(1), "smp");
  EXPECT_EQ(instance->findParameter("position"), 1);
  // The record's construction-time callback reached this instance's context.
  EXPECT_FALSE(instance->context().recordsOf(audioMasterIdle).empty());
  EXPECT_FALSE(instance->hasEditor());
  // Any non-null parent is refused when the effect has no editor.
  EXPECT_FALSE(instance->openEditor(reinterpret_cast<void*>(1)));
}

}  // namespace
}  // namespace hv::host
