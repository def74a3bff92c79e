// What a host sees of the Grallow through its entry: identity, names and
// texts (also of stored values outside 0..1), the quantiser's steps and the
// hold lengths at every rate in 32-bit and 64-bit processing, and the hold
// restarting after a refresh.
#include <cmath>
#include <limits>

#include "tests/support/HostTest.h"
#include "tests/support/Signals.h"

namespace hv::test {
namespace {

enum { kBypass, kCrush, kDecimate };

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class GrallowHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_GRALLOW_PLUGIN); }
  // The lengths of the runs of equal output samples of a rising ramp.
  template <typename Sample>
  std::vector<size_t> runLengths(size_t frames) {
    std::vector<float> ramp(frames);
    for (size_t i = 0; i < frames; ++i) ramp[i] = 0.5f * static_cast<float>(i + 1) / static_cast<float>(frames);
    const auto out = processStereo<Sample>(*plugin, ramp, ramp).first;
    std::vector<size_t> runs{1};
    for (size_t i = 1; i < frames; ++i) {
      if (out[i] == out[i - 1]) {
        ++runs.back();
      } else {
        runs.push_back(1);
      }
    }
    return runs;
  }
};

TEST_F(GrallowHost, IdentityNamesAndTexts) {
  expectIdentity(*plugin, {"HV Grallow", "-Q^G", 3, 2});
  EXPECT_EQ(plugin->initialDelay(), 0);
  expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"}, {"Crush", 0, "16 bits"}, {"Decimate", 0, "44100 Hz"}});
  // Stored values outside 0..1 read held, NaN as the default: the factor
  // never reaches 0 and the depth never goes below 1 bit.
  expectDisplayTexts(*plugin, {
      {kCrush, 0.01f, "15 bits"},        {kCrush, 0.5f, "8 bits"},         {kCrush, 1.0f, "1 bit"},
      {kCrush, 2.0f, "1 bit"},           {kCrush, -1.0f, "16 bits"},       {kCrush, kNaN, "16 bits"},
      {kDecimate, 1.0f, "689 Hz"},       {kDecimate, 0.5f, "1378 Hz"},     {kDecimate, 0.3f, "2321 Hz"},
      {kDecimate, -0.02f, "44100 Hz"},   {kDecimate, -1e30f, "44100 Hz"},  {kDecimate, 5.0f, "689 Hz"},
      {kDecimate, kNaN, "44100 Hz"},
  });
}

// Each row: Crush and what the quantiser makes of an input sample.
TEST_F(GrallowHost, QuantiserSteps) {
  const struct {
    float crush, x, y;
  } rows[] = {
      {0.0f, 0.3f, 19660.0f / 65536.0f},    {0.0f, -1.0f / 131072.0f, 0.0f},  // 16 bits
      {0.05f, 0.3f, 9830.0f / 32768.0f},                                       // 15 bits
      {0.5f, 0.3f, 76.0f / 256.0f},         {0.5f, -0.3f, -76.0f / 256.0f},    // 8 bits
      {1.0f, 0.4f, 0.0f},                   {1.0f, -0.49f, 0.0f},              // 1 bit: the dead zone
      {1.0f, 0.6f, 0.5f},                   {1.0f, -0.7f, -0.5f},   {1.0f, 1.0f, 1.0f},
      {3.0f, 0.6f, 0.5f},                   {kNaN, 0.3f, 19660.0f / 65536.0f},  // held
  };
  for (float rate : {44100.0f, 48000.0f}) {
    for (const auto& row : rows) {
      plugin->setParameter(kCrush, row.crush);
      restartAt(rate);
      const std::vector<float> in(64, row.x);
      EXPECT_EQ(processStereo<float>(*plugin, in, in).first.back(), row.y) << row.crush << ", " << row.x;
      EXPECT_EQ(processStereo<double>(*plugin, in, in).second.back(), row.y) << row.crush << ", " << row.x;
    }
  }
}

// Each row: the rate, Decimate and the frames every captured sample is held
// (1: no hold). Decimate 0 holds two frames from 88.2 kHz on.
TEST_F(GrallowHost, HoldLengthsFollowTheRate) {
  const struct {
    float rate, decimate;
    size_t frames;
  } rows[] = {
      {22050.0f, 0.0f, 1}, {44100.0f, 0.0f, 1},  {48000.0f, 0.0f, 1},   {88200.0f, 0.0f, 2},
      {96000.0f, 0.0f, 2}, {44100.0f, 1.0f, 64}, {22050.0f, 1.0f, 32},  {192000.0f, 1.0f, 278},
      {48000.0f, 0.5f, 34}, {96000.0f, 1.0f, 139}, {44100.0f, 9.0f, 64},
  };
  for (const auto& row : rows) {
    plugin->setParameter(kDecimate, row.decimate);
    for (bool dual : {false, true}) {
      restartAt(row.rate);
      const auto runs = dual ? runLengths<double>(4096) : runLengths<float>(4096);
      // The last run may be cut by the end of the block.
      for (size_t i = 0; i + 1 < runs.size(); ++i) {
        ASSERT_EQ(runs[i], row.frames) << row.rate << " Hz, Decimate " << row.decimate << ", run " << i;
      }
    }
  }
}

// After a refresh (a preset load or a resume) the next frame captures a
// fresh sample.
TEST_F(GrallowHost, RefreshRestartsTheHold) {
  plugin->setParameter(kDecimate, 1.0f);
  restartAt(44100.0f);
  const std::vector<float> first(10, 0.25f);
  processStereo<float>(*plugin, first, first);
  plugin->suspend();
  plugin->resume();
  const std::vector<float> second(10, -0.5f);
  EXPECT_EQ(processStereo<float>(*plugin, second, second).first, second);
}

}  // namespace
}  // namespace hv::test
