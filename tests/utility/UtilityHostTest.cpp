// What a host sees of the Utility through its entry: identity, names and
// texts, the defaults passing the input untouched, the input modes and pan
// laws, the hard clip before the bypass fade, stored values outside 0..1 and
// the refresh, in 32-bit and 64-bit processing at every rate.
#include <cmath>
#include <limits>

#include "tests/support/HostTest.h"
#include "tests/support/Signals.h"

namespace hv::test {
namespace {

enum { kBypass, kTrim, kPan, kLevel, kInMode, kInvertL, kInvertR, kPanLaw, kMidSide, kHardClip, kLoMeter };

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class UtilityHost : public HostFixture<> {
 protected:
  void SetUp() override { load(HV_UTILITY_PLUGIN); }
  // A constant pair through the loop of `Sample`.
  template <typename Sample>
  Channels constant(float left, float right, size_t frames = 256) {
    return processStereo<Sample>(*plugin, std::vector<float>(frames, left), std::vector<float>(frames, right));
  }
};

TEST_F(UtilityHost, IdentityNamesAndDefaults) {
  expectIdentity(*plugin, {"HV Utility", "-Q^F", 11, 2});
  EXPECT_EQ(plugin->initialDelay(), 0);
  expectNamesAndDefaults(*plugin, {{"Bypass", 0, "false"},
                                   {"Trim", 0.5f, "0.0 dB"},
                                   {"Pan", 0.5f, "C"},
                                   {"Level", 1, "0.0 dB"},
                                   {"InMode", 0, "Normal"},
                                   {"Invert L", 0, "false"},
                                   {"Invert R", 0, "false"},
                                   {"Pan Law", 0, "Inactive"},
                                   {"Mid/Side", 0, "false"},
                                   {"HardClip", 0, "false"},
                                   {"LoMeter", 0, "false"}});
}

TEST_F(UtilityHost, DisplayTexts) {
  expectDisplayTexts(*plugin, {
      {kTrim, 0.0f, "-20.0 dB"},   {kTrim, 1.0f, "+20.0 dB"},   {kPan, 0.0f, "100 L"},
      {kPan, 0.25f, "50 L"},       {kPan, 0.4999999f, "0 L"},   {kPan, 0.5000001f, "0 R"},
      {kPan, 0.7f, "40 R"},        {kPan, 1.0f, "100 R"},       {kPan, 2.5f, "100 R"},
      {kPan, kNaN, "C"},           {kLevel, 0.0f, "-inf"},      {kLevel, 0.5f, "-12.0 dB"},
      {kLevel, 3.0f, "0.0 dB"},    {kInMode, 0.2f, "Swap L/R"}, {kInMode, 0.4f, "L Only"},
      {kInMode, 0.6f, "R Only"},   {kInMode, 0.8f, "Mono Mix"}, {kInMode, 1.0f, "Mid/Side"},
      {kPanLaw, 1.0f / 3.0f, "ConstPwr"}, {kPanLaw, 2.0f / 3.0f, "SSL45"}, {kPanLaw, 1.0f, "Linear"},
      {kInvertL, 1.0f, "true"},    {kMidSide, 1.0f, "true"},    {kHardClip, 0.5f, "true"},
  });
}

TEST_F(UtilityHost, DefaultsPassTheInputSampleForSample) {
  const auto left = noise(4096, 0.9f, 3);
  const auto right = noise(4096, 1.3f, 4);
  for (float rate : kTestRates) {
    restartAt(rate);
    EXPECT_EQ(processStereo<float>(*plugin, left, right), Channels(left, right)) << rate;
    EXPECT_EQ(processStereo<double>(*plugin, left, right), Channels(left, right)) << rate;
  }
}

// Each row: the input mode and pan-law positions, Pan, the polarity and
// matrix switches, and what they make of the constant pair (0.5, -0.25).
TEST_F(UtilityHost, InputModesAndPanLaws) {
  struct Row {
    int mode;  // of 6
    int law;   // of 4
    float pan;
    float invertL, invertR, midSide;
    float left, right;
  };
  const float ms = 0.70794576f;
  const Row rows[] = {
      {0, 1, 0.5f, 0, 0, 0, 0.35355339f, -0.1767767f},  // ConstPwr centre: -3 dB
      {0, 2, 0.5f, 0, 0, 0, 0.29730178f, -0.14865089f}, // SSL45 centre: -4.5 dB
      {0, 3, 0.5f, 0, 0, 0, 0.25f, -0.125f},            // Linear centre: -6 dB
      {0, 1, 0.0f, 0, 0, 0, 0.5f, 0.0f},                // full left silences the right
      {0, 2, 0.0f, 0, 0, 0, 0.5f, 0.0f},
      {0, 3, 0.0f, 0, 0, 0, 0.5f, 0.0f},
      {0, 1, 1.0f, 0, 0, 0, 0.0f, -0.25f},
      {0, 3, 1.0f, 0, 0, 0, 0.0f, -0.25f},
      {0, 0, 0.0f, 0, 0, 0, 0.5f, -0.25f},              // Inactive: Pan does nothing
      {1, 0, 0.5f, 0, 0, 0, -0.25f, 0.5f},
      {2, 0, 0.5f, 0, 0, 0, 0.5f, 0.5f},
      {3, 0, 0.5f, 0, 0, 0, -0.25f, -0.25f},
      {4, 0, 0.5f, 0, 0, 0, 0.125f, 0.125f},
      {5, 0, 0.5f, 0, 0, 0, 0.25f * ms, 0.75f * ms},
      {2, 0, 0.5f, 0, 1, 0, 0.5f, 0.5f},                // L Only after polarity: InvertR inaudible
      {2, 0, 0.5f, 1, 0, 0, -0.5f, -0.5f},              // and InvertL inverts both
      {0, 0, 0.5f, 1, 1, 0, -0.5f, 0.25f},
      {4, 1, 0.25f, 0, 0, 0, 0.11548494f, 0.04783543f}, // mono, a quarter turn left of centre
      {5, 0, 0.5f, 0, 0, 1, 0.5f * 1.002374f, -0.25f * 1.002374f},  // encoded twice
      {0, 0, 0.5f, 0, 0, 1, 0.25f * ms, 0.75f * ms},
  };
  for (float rate : kTestRates) {
    for (const Row& row : rows) {
      plugin->setParameter(kInMode, static_cast<float>(row.mode) / 5.0f);
      plugin->setParameter(kPanLaw, static_cast<float>(row.law) / 3.0f);
      plugin->setParameter(kPan, row.pan);
      plugin->setParameter(kInvertL, row.invertL);
      plugin->setParameter(kInvertR, row.invertR);
      plugin->setParameter(kMidSide, row.midSide);
      restartAt(rate);
      const auto single = constant<float>(0.5f, -0.25f);
      const auto dual = constant<double>(0.5f, -0.25f);
      for (const Channels* out : {&single, &dual}) {
        EXPECT_NEAR(out->first.front(), row.left, 2e-6f) << rate << ": mode " << row.mode << ", law " << row.law;
        EXPECT_NEAR(out->second.back(), row.right, 2e-6f) << rate << ": mode " << row.mode << ", law " << row.law;
      }
    }
  }
}

// Between the centre and the ends, where laws that agree at 0, 0.5 and 1
// part: SSL45 sqrt(cos a * (1 - w)) and sqrt(sin a * w), Linear 1 - w and
// w, with a = w * pi / 2. A unit pair reads the gains themselves.
TEST_F(UtilityHost, Ssl45AndLinearPanGainsBetweenTheCentreAndTheEnds) {
  struct Row {
    int law;  // of 4
    float pan;
    float left, right;
  };
  const Row rows[] = {
      {2, 0.1f, 0.94282528f, 0.12507376f}, {2, 0.25f, 0.83241195f, 0.30930706f},
      {2, 0.4f, 0.69671386f, 0.48488566f}, {2, 0.6f, 0.48488566f, 0.69671386f},
      {2, 0.75f, 0.30930706f, 0.83241195f}, {2, 0.9f, 0.12507376f, 0.94282528f},
      {3, 0.1f, 0.9f, 0.1f},                {3, 0.25f, 0.75f, 0.25f},
      {3, 0.4f, 0.6f, 0.4f},                {3, 0.75f, 0.25f, 0.75f},
      {3, 0.9f, 0.1f, 0.9f},
  };
  for (const Row& row : rows) {
    plugin->setParameter(kPanLaw, static_cast<float>(row.law) / 3.0f);
    plugin->setParameter(kPan, row.pan);
    restartAt(44100.0f);
    const auto single = constant<float>(1.0f, 1.0f, 64);
    const auto dual = constant<double>(1.0f, 1.0f, 64);
    for (const Channels* out : {&single, &dual}) {
      EXPECT_NEAR(out->first.back(), row.left, 2e-6f) << "law " << row.law << ", Pan " << row.pan;
      EXPECT_NEAR(out->second.back(), row.right, 2e-6f) << "law " << row.law << ", Pan " << row.pan;
    }
  }
}

// The clip to full scale comes before the bypass fade: fading to the dry
// input leaves it, and the output clip of +3 dB is off by default.
TEST_F(UtilityHost, HardClipBeforeTheBypassFade) {
  plugin->setParameter(kHardClip, 1.0f);
  plugin->setParameter(kTrim, 1.0f);  // +20 dB
  restartAt(44100.0f);
  auto out = constant<double>(0.15f, -0.3f);
  EXPECT_EQ(out.first.front(), 1.0f);
  EXPECT_EQ(out.second.back(), -1.0f);
  plugin->setParameter(kBypass, 1.0f);
  out = constant<float>(0.15f, -0.3f, 22050);
  EXPECT_GT(out.first[10], 0.95f);
  EXPECT_NEAR(out.first.back(), 0.15f, 2e-5f);
  EXPECT_NEAR(out.second.back(), -0.3f, 2e-5f);
}

// Pan reads held to 0..1 (NaN as the centre): the SSL45 law never takes the
// root of a negative number.
TEST_F(UtilityHost, StoredPanOutsideItsRangeReadsHeld) {
  const std::pair<float, float> cases[] = {{2.5f, 1.0f}, {kInf, 1.0f}, {1e30f, 1.0f},
                                           {-1.5f, 0.0f}, {-kInf, 0.0f}, {kNaN, 0.5f}};
  for (int law : {1, 2, 3}) {
    plugin->setParameter(kPanLaw, static_cast<float>(law) / 3.0f);
    for (const auto& [stored, held] : cases) {
      plugin->setParameter(kPan, held);
      restartAt(44100.0f);
      const auto expected = constant<float>(0.5f, -0.25f, 16);
      plugin->setParameter(kPan, stored);
      restartAt(44100.0f);
      const auto out = constant<float>(0.5f, -0.25f, 16);
      EXPECT_EQ(out, expected) << "law " << law << ", Pan " << stored;
      EXPECT_TRUE(allFinite(out.first) && allFinite(out.second));
      if (!std::isnan(stored)) {
        EXPECT_EQ(plugin->getParameter(kPan), stored);  // kept as stored
      }
    }
  }
}

TEST_F(UtilityHost, LevelZeroSilencesAfterItsGlide) {
  restartAt(48000.0f);
  constant<float>(0.5f, 0.5f, 64);
  plugin->setParameter(kLevel, 0.0f);
  const auto out = constant<double>(0.5f, -0.5f, 24000);
  EXPECT_GT(out.first[48], 0.1f);  // 1 ms into the 40 ms glide
  EXPECT_LT(std::fabs(out.first.back()), 1e-9f);
  EXPECT_LT(std::fabs(out.second.back()), 1e-9f);
  EXPECT_EQ(plugin->parameterDisplay(kLevel), "-inf");
}

// After a refresh trim, pan and level take their values at once; the bypass
// fade keeps gliding.
TEST_F(UtilityHost, RefreshJumpsButTheBypassFadeGlides) {
  restartAt(44100.0f);
  constant<float>(0.01f, 0.01f, 64);
  plugin->setParameter(kTrim, 1.0f);
  plugin->setParameter(kBypass, 1.0f);
  plugin->suspend();
  plugin->resume();
  const auto out = constant<float>(0.01f, 0.01f, 4410);
  EXPECT_GT(out.first.front(), 0.099f);  // trim at +20 dB on the first frame, barely faded
  EXPECT_LT(out.first.front(), 0.1f);
  EXPECT_GT(out.first[441], 0.02f);      // 10 ms into the fade
  EXPECT_LT(out.first[441], 0.08f);
}

}  // namespace
}  // namespace hv::test
