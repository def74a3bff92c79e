// What a host sees of the Overdrive through its entry: identity, names and
// texts, the small-signal gain and the saturation plateau at every rate in
// 32-bit and 64-bit processing, Level 0, and the sections running on while
// bypassed.
#include <cmath>

#include "tests/support/HostTest.h"
#include "tests/support/Signals.h"

namespace hv::test {
namespace {

enum { kBypass, kDrive, kLevel };

class OverdriveHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_OVERDRIVE_PLUGIN); }
  // The peak of the second half of a 100 Hz sine's output, over its amplitude.
  template <typename Sample>
  float gainAt(float rate, float amplitude) {
    const auto in = sine(static_cast<size_t>(rate / 5.0f), 100.0f, amplitude, rate);
    const auto out = processStereo<Sample>(*plugin, in, in);
    EXPECT_EQ(out.first, out.second);
    return peak(out.first, in.size() / 2) / amplitude;
  }
};

TEST_F(OverdriveHost, IdentityNamesAndTexts) {
  expectIdentity(*plugin, {"HV Overdrive", "-Q^L", 3, 2});
  EXPECT_EQ(plugin->initialDelay(), 0);
  expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"}, {"Drive", 0, "0.0 %"}, {"Level", 1, "0.0 dB"}});
  expectDisplayTexts(*plugin, {{kDrive, 0.123f, "12.3 %"}, {kDrive, 1.0f, "100.0 %"}, {kLevel, 0.0f, "-inf"},
                               {kLevel, 0.5f, "-12.0 dB"}, {kLevel, -2.0f, "-inf"}, {kBypass, 1.0f, "true"}});
}

// Small low-frequency signals: zero stuffing divides by 8 and the curve's
// slope at 0 is 2, so the gain is about drive * level / 4: 1.25 at the
// defaults, 12.5 at full drive.
TEST_F(OverdriveHost, SmallSignalGainIsAQuarterOfDriveTimesLevel) {
  const struct {
    float drive, level, gain;
  } cases[] = {{0.0f, 1.0f, 1.25f}, {1.0f, 1.0f, 12.5f}, {0.5f, 0.5f, 27.5f * 0.25f / 4.0f}};
  for (const auto& c : cases) {
    plugin->setParameter(kDrive, c.drive);
    plugin->setParameter(kLevel, c.level);
    for (float rate : kTestRates) {
      restartAt(rate);
      EXPECT_NEAR(gainAt<float>(rate, 1e-3f) / c.gain, 1.0f, 0.02f) << c.drive << " at " << rate;
      restartAt(rate);
      EXPECT_NEAR(gainAt<double>(rate, 1e-3f) / c.gain, 1.0f, 0.02f) << c.drive << " at " << rate;
    }
  }
}

// A large input drives the curve into its flat part: the output settles on
// a plateau at the level, with the last two sections' overshoot of about 9 %.
TEST_F(OverdriveHost, LargeInputsSettleOnAPlateauAtTheLevel) {
  for (float level : {1.0f, 0.5f}) {
    plugin->setParameter(kDrive, 1.0f);
    plugin->setParameter(kLevel, level);
    for (float rate : kTestRates) {
      restartAt(rate);
      const float top = gainAt<double>(rate, 10.0f) * 10.0f / (level * level);
      EXPECT_GT(top, 1.0f) << level << " at " << rate;
      EXPECT_LT(top, 1.15f) << level << " at " << rate;
    }
  }
}

TEST_F(OverdriveHost, LevelZeroSilencesAfterItsGlide) {
  restartAt(44100.0f);
  const auto in = sine(22050, 200.0f, 0.5f);
  processStereo<float>(*plugin, in, in);
  plugin->setParameter(kLevel, 0.0f);
  const auto out = processStereo<float>(*plugin, in, in);
  EXPECT_GT(peak(std::vector<float>(out.first.begin(), out.first.begin() + 441)), 0.1f);
  EXPECT_LT(peak(out.first, 11025), 1e-9f);
}

// While bypassed the sections keep running on the input: once the fade is
// back, the output is that of an instance that was never bypassed.
TEST_F(OverdriveHost, SectionsRunOnWhileBypassed) {
  auto reference = loadPlugin(HV_OVERDRIVE_PLUGIN);
  for (host::Instance* instance : {plugin.get(), reference.get()}) {
    instance->setParameter(kDrive, 0.6f);
    instance->setSampleRate(48000.0f);
    instance->resume();
  }
  const auto in = noise(9600, 0.4f, 21);
  processStereo<float>(*plugin, in, in);
  processStereo<float>(*reference, in, in);
  plugin->setParameter(kBypass, 1.0f);
  const auto bypassed = processStereo<float>(*plugin, in, in);
  processStereo<float>(*reference, in, in);
  EXPECT_NEAR(bypassed.first.back(), in.back(), 1e-4f);
  plugin->setParameter(kBypass, 0.0f);
  const auto out = processStereo<float>(*plugin, in, in);
  const auto expected = processStereo<float>(*reference, in, in);
  for (size_t i = 4800; i < in.size(); ++i) ASSERT_NEAR(out.first[i], expected.first[i], 1e-5f) << i;
}

}  // namespace
}  // namespace hv::test
