// Level and gain-reduction meters, overload lights and scale images as the
// editor's idle feeds them from the plug-in's published meters.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "CSwitches.h"
#include "editor/Meters.h"
#include "tests/support/Automation.h"
#include "tests/support/EditorRig.h"
#include "tests/fixture/Window.h"
#include "tests/fixture/Plugin.h"

namespace hv::test {
namespace {

using Rig = EditorRig<InProcessRig<testfx::Plugin>, testfx::Editor>;
// Settings-file text that turns the slow meter fall off. With it a bar falls 0.08 of full scale
// per idle, so full to empty takes 13 redraws instead of the default's 99.
constexpr const char* kFastMeters = "enableSlowMeters=0\r\n";

// Counts lit LEDs by rounding the unlit share of the bar to the nearest LED. With 48 LEDs and a
// shown value of 0.96, (1 − 0.96) × 48 + 0.5 = 2.42 truncates to 2 unlit, so 46 are lit; a shown
// value of 1 lights all 48.
int litLeds(const CVuMeter* meter) {
  const int leds = meter->getNbLed();
  return leds - static_cast<int>((1.0f - meter->getShownValue()) * static_cast<float>(leds) + 0.5f);
}

// One setLevel probe: the linear input level, whether the wide range is asked for, the decibels
// setLevel should return and the meter value it should leave.
struct LevelCase {
  float level;
  bool wide;
  float db;
  float value;
};

TEST(LevelMeterTest, SetLevelMapsDecibelsOntoTheLeds) {
  // The cases follow value = (48 + dB) / 48. The narrow range reads 20·log10 of the level, floored
  // at −48 dB, so 0.001 (−60 dB) and NaN land on the floor. The wide range reads half those
  // decibels, floored at −96 dB, and neither range has a ceiling. Example: 0.5 narrow gives
  // −6.0206 dB and (48 − 6.0206) / 48 = 0.87457, while 2.0 overshoots to 1.12543.
  const LevelCase cases[] = {
      {1.0f, false, 0.0f, 1.0f},         {0.5f, false, -6.0206f, 0.87457f},
      {0.5f, true, -3.0103f, 0.93729f},  {0.0f, false, -48.0f, 0.0f},
      {0.0f, true, -96.0f, -1.0f},       {2.0f, false, 6.0206f, 1.12543f},
      {0.001f, false, -48.0f, 0.0f},     {std::numeric_limits<float>::quiet_NaN(), false, -48.0f, 0.0f},
  };
  hv::LevelMeter meter(CRect(0, 0, 5, 192), nullptr, nullptr, 48);
  for (const LevelCase& c : cases) {
    EXPECT_NEAR(meter.setLevel(c.level, c.wide), c.db, 1e-4f) << c.level << " " << c.wide;
    EXPECT_NEAR(meter.getValue(), c.value, 1e-5f) << c.level << " " << c.wide;
  }
}

TEST(OverloadDisplayTest, LitByAnyValueButZeroAndTakesNoClicks) {
  hv::OverloadDisplay light(CRect(0, 0, 5, 2));
  // The light carries tag 1003 and reports OverloadDisplay, CControl and CView as its types but
  // not CVuMeter.
  EXPECT_EQ(light.getTag(), 1003);
  EXPECT_FALSE(light.getMouseEnabled());
  EXPECT_TRUE(light.isTypeOf("OverloadDisplay"));
  EXPECT_TRUE(light.isTypeOf("CControl"));
  EXPECT_TRUE(light.isTypeOf("CView"));
  EXPECT_FALSE(light.isTypeOf("CVuMeter"));
  light.onColor = {1, 2, 3, 255};
  light.setValue(1.0f);
  // newCopy returns a separate view holding its own reference, which forget drops at the end. The
  // copy must keep both the custom onColor and the lit value.
  CView* copy = light.newCopy();
  auto* copied = dynamic_cast<hv::OverloadDisplay*>(copy);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->onColor, (CColor{1, 2, 3, 255}));
  EXPECT_EQ(copied->getValue(), 1.0f);
  copy->forget();
}

TEST(MeterRefreshTest, OverloadLightsHoldOneIdleAndTheBarFallsByTheStep) {
  Rig rig({.settingsFile = kFastMeters});
  rig.open();
  testfx::Editor& editor = *rig.editor();
  ASSERT_EQ(editor.getOverloadLights().size(), 4u);
  ASSERT_EQ(editor.getLevelMeters().size(), 4u);
  ASSERT_EQ(editor.getReductionMeters().size(), 1u);
  ASSERT_EQ(editor.getScaleImages().size(), 2u);

  rig.runSteady(1.2f);
  rig.idle();
  for (auto* light : editor.getOverloadLights()) EXPECT_EQ(light->getValue(), 1.0f);
  // 1.2 is 1.58 dB above full scale, yet exactly 48 LEDs light, so the shown value stops at 1
  // rather than reaching 1.033.
  for (auto* meter : editor.getLevelMeters()) EXPECT_EQ(litLeds(meter), 48);
  rig.idle();
  for (auto* light : editor.getOverloadLights()) EXPECT_EQ(light->getValue(), 0.0f);
  // With no new audio, the next idle puts every light out and drops each bar from 1 by one fast
  // step to 0.92.
  for (auto* meter : editor.getLevelMeters()) EXPECT_NEAR(meter->getShownValue(), 0.92f, 1e-6f);

  // Exactly full scale is no overload.
  rig.runSteady(1.0f);
  rig.idle();
  for (auto* light : editor.getOverloadLights()) EXPECT_EQ(light->getValue(), 0.0f);
  // 0 dB maps to a shown value of exactly 1, so the bar is full without lighting the overload.
  for (auto* meter : editor.getLevelMeters()) EXPECT_EQ(litLeds(meter), 48);
}

// A lit light sits right on the red top LEDs of a full meter: at every scale
// its white-hot core must tell it apart from them at a glance.
TEST(MeterRefreshTest, ALitOverloadLightStandsOutFromAFullMeter) {
  const auto brightestRow = [](const std::vector<uint32_t>& pixels) {
    int best = 0;
    // Red, green and blue sit in bits 16–23, 8–15 and 0–7. Taking the smallest channel means a
    // saturated red scores only its weak green or blue, however bright it is, while only
    // near-white pixels score high.
    for (uint32_t p : pixels) best = std::max(best, static_cast<int>(std::min({p >> 16 & 255u, p >> 8 & 255u, p & 255u})));
    return best;  // the darkest channel of the whitest pixel
  };
  for (const char* scale : {"1", "1.25", "2"}) {
    Rig rig({.settingsFile = std::string("scalingFactor=") + scale + "\r\n"});
    rig.open();
    rig.runSteady(1.2f);
    rig.idle();
    const CRect light = rig.editor()->getOverloadLights()[0]->getViewSize();
    // An area the light's own size directly below it: a light spanning y 10–12 is compared with y
    // 12–14.
    const CRect topLed(light.left, light.bottom, light.right, light.bottom + light.height());
    EXPECT_GE(brightestRow(rig.area(light)), 180) << scale;
    EXPECT_LE(brightestRow(rig.area(topLed)), 120) << scale;
    rig.savePicture(std::string("overload-at-") + scale);
  }
}

TEST(MeterRefreshTest, FromFullToSilenceTakes13RedrawsFastAnd99Slow) {
  for (const auto& [settings, redraws] : {std::pair{kFastMeters, 13}, std::pair{"", 99}}) {
    Rig rig({.settingsFile = settings});
    rig.open();
    const CVuMeter* meter = rig.editor()->getLevelMeters()[0];
    rig.runSteady(1.0f);
    rig.idle();
    ASSERT_EQ(litLeds(meter), 48);
    // The first idle shows the full bar; after redraws − 1 more idles at least one LED is still
    // lit, and the next idle empties the bar. In fast mode, 12 steps of 0.08 leave 0.04, which
    // still lights 2 LEDs, and the 13th step empties the bar.
    rig.idle(redraws - 1);
    EXPECT_GT(litLeds(meter), 0) << settings;
    rig.idle();
    EXPECT_EQ(litLeds(meter), 0) << settings;
  }
}

TEST(MeterRefreshTest, ReductionShowsAtOnceAndRecoversByTheStep) {
  Rig rig({.settingsFile = kFastMeters});
  rig.open();
  const CVuMeter* reduction = rig.editor()->getReductionMeters()[0];
  EXPECT_EQ(reduction->getShownValue(), 1.0f);  // no reduction at rest
  rig.plugin->setParameter(testfx::kGain, 0.25f);  // the fixture publishes a gain of 0.5
  rig.runSteady(0.1f);
  rig.idle();
  EXPECT_NEAR(reduction->getShownValue(), 0.87457f, 1e-5f);  // -6 dB at once
  rig.plugin->setParameter(testfx::kGain, 0.5f);
  rig.runSteady(0.1f);
  rig.idle();
  // The gain is back at rest, so the bar recovers by one fast step: 0.87457 + 0.08 = 0.95457. The
  // next step would pass 1, so it stops there.
  EXPECT_NEAR(reduction->getShownValue(), 0.95457f, 1e-5f);
  rig.idle();
  EXPECT_EQ(reduction->getShownValue(), 1.0f);
}

TEST(MeterRefreshTest, WideRangeFollowsLoMeterOnBarsAndScaleImages) {
  Rig rig;
  rig.open();
  testfx::Editor& editor = *rig.editor();
  rig.runSteady(0.01f);  // -40 dB
  rig.idle();
  // In the narrow range, (48 − 40) / 48 = 0.1667 leaves 40 LEDs unlit, so 8 are lit.
  EXPECT_EQ(litLeds(editor.getLevelMeters()[0]), 8);
  for (auto* image : editor.getScaleImages()) EXPECT_EQ(image->getValue(), 0.0f);

  // A click on a scale image is command 1002, which toggles LoMeter; being
  // no parameter, it is not reported to the host as automation.
  rig.click(300, 124);
  EXPECT_EQ(describe(rig.automation()), Lines{});
  EXPECT_EQ(rig.plugin->getParameter(testfx::kLoMeter), 1.0f);
  rig.runSteady(0.01f);
  rig.idle();
  // The wide range reads the same level as −20 dB: (48 − 20) / 48 = 0.5833 leaves 20 LEDs unlit,
  // so 28 are lit.
  EXPECT_EQ(litLeds(editor.getLevelMeters()[0]), 28);
  for (auto* image : editor.getScaleImages()) EXPECT_EQ(image->getValue(), 1.0f);
  rig.plugin->setParameter(testfx::kLoMeter, 0.0f);  // host automation too
  // The images follow the parameter at the next idle, with no audio run in between.
  rig.idle();
  for (auto* image : editor.getScaleImages()) EXPECT_EQ(image->getValue(), 0.0f);
}

// LoMeter at 0.3 is the wide range: the images show it from the start.
TEST(MeterRefreshTest, ScaleImagesStartAtTheRangeTheMetersUse) {
  Rig rig;
  rig.plugin->setParameter(testfx::kLoMeter, 0.3f);
  rig.open(false);
  // The images already read the wide range before any idle, and the first idle keeps them there.
  for (auto* image : rig.editor()->getScaleImages()) EXPECT_EQ(image->getValue(), 1.0f);
  rig.idle();
  for (auto* image : rig.editor()->getScaleImages()) EXPECT_EQ(image->getValue(), 1.0f);
}

TEST(MeterRefreshTest, PeaksOfAPauseShowAtTheNextIdleAndUnshownMetersAreNotRead) {
  Rig rig;
  rig.open();
  for (float peak : {0.3f, 0.9f, 0.5f}) rig.runSteady(peak);
  // Three runs come before one idle; the bar must show the largest peak, 0.9, not the last one,
  // 0.5.
  rig.idle();
  // 8.685889 is 20 / ln 10, so this is 20·log10(0.9) ≈ −0.915 dB, and the expected shown value is
  // (48 − 0.915) / 48 ≈ 0.98094.
  const float expected = std::log(0.9f) * 8.685889f;
  EXPECT_NEAR(rig.editor()->getLevelMeters()[0]->getShownValue(), (48.0f + expected) / 48.0f, 1e-5f);
  // Meter 3 (the key input) has no view: the editor leaves it published.
  EXPECT_EQ(rig.plugin->getMeterLevel(3), 0.9f);
}

TEST(MeterRefreshTest, WithoutAWindowIdleReadsNothingAndCloseForgetsTheMeters) {
  Rig rig;
  rig.open();
  rig.close();
  // Closing empties all four lists the editor keeps of its meter views.
  EXPECT_TRUE(rig.editor()->getLevelMeters().empty());
  EXPECT_TRUE(rig.editor()->getOverloadLights().empty());
  EXPECT_TRUE(rig.editor()->getReductionMeters().empty());
  EXPECT_TRUE(rig.editor()->getScaleImages().empty());
  rig.runSteady(0.7f);
  rig.idle();
  // With no window, the idle leaves the published level at 0.7.
  EXPECT_EQ(rig.plugin->getMeterLevel(0), 0.7f);
  rig.open();  // a second window finds its own meters
  // Reopening builds a fresh set of four level meters.
  EXPECT_EQ(rig.editor()->getLevelMeters().size(), 4u);
}

}  // namespace
}  // namespace hv::test
