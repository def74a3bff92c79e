// What the skin generator guarantees of every image the suite loads: the
// sizes the layouts rely on, film strips whose frames follow the value, and
// states that can be told apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/SkinImage.h"

namespace {

using hv::test::kKnobArcLit;
using hv::test::knobArcLuminance;
using hv::test::knobLitFromTheCentre;
using hv::test::loadSkin;
using hv::test::Rgba;
using hv::test::SkinImage;

// The spread between the largest and smallest colour channel, scaled by alpha, so a grey or
// transparent pixel scores near 0.
int saturation(const Rgba& c) { return (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b})) * c.a / 255; }

struct ExpectedSize {
  const char* name;
  int width;
  int height;
};

TEST(GeneratedSkins, EveryImageHasTheSizeTheEditorsExpect) {
  // Each strip stacks its frames vertically. 6464 is 101 knob frames of 64 rows, and 216 to 864
  // are 3 to 6 frames of 72 to 144 rows. 192 is 48 meter LEDs of 4 rows, and a scale's 400 is two
  // frames of 200.
  const ExpectedSize sizes[] = {
      {"Background", 704, 576},  {"Logo", 40, 16},          {"Switch", 24, 48},        {"SwitchInv", 24, 48},
      {"Knob", 64, 6464},        {"KnobCentred", 64, 6464}, {"KnobGate", 64, 6464},    {"KnobComp", 64, 6464},
      {"KnobEQ1", 64, 6464},     {"KnobEQ2", 64, 6464},     {"KnobFilter", 64, 6464},  {"KnobLimiter", 64, 6464},
      {"KnobGain", 64, 6464},    {"KnobInput", 64, 6464},   {"KnobEQ1Gain", 64, 6464}, {"KnobEQ2Gain", 64, 6464},
      {"ThreeWay", 24, 216},     {"FourWay", 24, 384},      {"FiveWay", 24, 600},      {"SixWay", 24, 864},
      {"MeterOn", 5, 192},       {"MeterOff", 5, 192},      {"MeterGR", 5, 192},       {"MeterGROn", 6, 192},
      {"MeterGROff", 6, 192},    {"ScaleInput", 24, 400},   {"ScaleOutput", 24, 400},
  };
  for (const ExpectedSize& size : sizes) {
    const SkinImage image = loadSkin(size.name);
    ASSERT_TRUE(image.valid()) << size.name;
    EXPECT_EQ(image.width(), size.width) << size.name;
    EXPECT_EQ(image.height(), size.height) << size.name;
  }
}

TEST(GeneratedSkins, BackgroundIsOpaque) {
  const SkinImage image = loadSkin("Background");
  ASSERT_TRUE(image.valid());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ASSERT_EQ(image.at(x, y).a, 255) << x << ", " << y;
    }
  }
}

// The white pointer's direction in degrees clockwise from straight up.
double pointerAngle(const SkinImage& strip, int frame) {
  // Sums the unit vectors from the frame's centre (32, 32) to each opaque, bright, near-grey pixel
  // in the ring of radius 8 to 14. atan2(sx, -sy) turns downward y into clockwise from up, so a
  // pointer straight up gives 0 and one pointing right gives 90. A frame with no such pixel gives
  // 0.
  double sx = 0.0;
  double sy = 0.0;
  const int top = frame * 64;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const double dx = x + 0.5 - 32.0;
      const double dy = y + 0.5 - 32.0;
      const double r = std::hypot(dx, dy);
      const Rgba c = strip.at(x, top + y);
      if (r < 8.0 || r > 14.0 || c.a < 200 || c.luminance() < 170 || saturation(c) > 40) continue;
      sx += dx / r;
      sy += dy / r;
    }
  }
  return std::atan2(sx, -sy) * 180.0 / 3.14159265358979323846;
}

bool framesDiffer(const SkinImage& image, int frameHeight, int a, int b) {
  // Counts the pixels whose luminance or alpha differs by more than 24 between frames a and b. It
  // takes 3 of them, so one or two stray pixels do not make the frames differ.
  int differing = 0;
  for (int y = 0; y < frameHeight; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgba p = image.at(x, a * frameHeight + y);
      const Rgba q = image.at(x, b * frameHeight + y);
      if (std::abs(p.luminance() - q.luminance()) > 24 || std::abs(p.a - q.a) > 24) ++differing;
    }
  }
  return differing >= 3;
}

TEST(GeneratedSkins, KnobFramesFollowTheValueOverTheSweep) {
  for (const char* name : {"Knob", "KnobCentred", "KnobGate", "KnobComp", "KnobEQ1", "KnobEQ2", "KnobFilter",
                           "KnobLimiter", "KnobGain", "KnobInput", "KnobEQ1Gain", "KnobEQ2Gain"}) {
    const SkinImage strip = loadSkin(name);
    ASSERT_TRUE(strip.valid()) << name;
    double previous = -1000.0;
    // Frames 0 to 100 sweep 270 degrees at 2.7 per frame: frame 0 points to -135, frame 50
    // straight up and frame 100 to +135. Each frame must be within 4 degrees of its place and
    // strictly past the frame before.
    for (int frame = 0; frame <= 100; ++frame) {
      const double angle = pointerAngle(strip, frame);
      EXPECT_NEAR(angle, -135.0 + 2.7 * frame, 4.0) << name << " frame " << frame;
      EXPECT_GT(angle, previous) << name << " frame " << frame;
      previous = angle;
      if (frame > 0) {
        EXPECT_TRUE(framesDiffer(strip, 64, frame - 1, frame)) << name << " frame " << frame;
      }
      // Clear edge rows: scaling the strip must not blend one frame into the next.
      for (int x = 0; x < 64; ++x) {
        // Alpha is never negative, so a zero sum means rows 0 and 63 of the frame are both fully
        // transparent.
        ASSERT_EQ(strip.at(x, frame * 64).a + strip.at(x, frame * 64 + 63).a, 0) << name << " frame " << frame;
      }
    }
  }
}

// A knob whose middle means "nothing applied" (0 dB, no depth) lights its
// arc from the top centre: at the middle frame neither side is lit, below it
// the left side, above it the right. A plain knob lights from its start.
TEST(GeneratedSkins, BipolarKnobsLightTheirArcFromTheTopCentre) {
  for (const char* name : {"KnobCentred", "KnobGain", "KnobInput", "KnobEQ1Gain", "KnobEQ2Gain"}) {
    const SkinImage strip = loadSkin(name);
    ASSERT_TRUE(strip.valid()) << name;
    EXPECT_TRUE(knobLitFromTheCentre(strip)) << name;
  }
  // At the middle frame, 50, a plain knob's arc must be brighter on the left, at -90 degrees, than
  // on the right, at +90, by more than kKnobArcLit.
  for (const char* name : {"Knob", "KnobEQ1", "KnobEQ2"}) {
    const SkinImage strip = loadSkin(name);
    EXPECT_GT(knobArcLuminance(strip, 50, -90.0), knobArcLuminance(strip, 50, 90.0) + kKnobArcLit) << name;
    EXPECT_FALSE(knobLitFromTheCentre(strip)) << name;
  }
}

TEST(GeneratedSkins, SwitchOnStateIsLit) {
  const SkinImage image = loadSkin("Switch");
  ASSERT_TRUE(image.valid());
  // Frames are 24 rows each, and the centre pixel (12, 12) of the on frame must be brighter than
  // the off frame's by 80 and carry colour.
  EXPECT_TRUE(framesDiffer(image, 24, 0, 1));
  const Rgba off = image.at(12, 12);
  const Rgba on = image.at(12, 24 + 12);
  EXPECT_GT(on.luminance(), off.luminance() + 80);
  EXPECT_GT(saturation(on), 60);
}

// The row of the thumb's coloured bar in each frame of a slide switch.
int thumbRow(const SkinImage& image, int frameHeight, int frame) {
  // Scans column 12 for the most saturated row. The strict comparison keeps the first of equally
  // scoring rows.
  int best = -1;
  int bestScore = -1;
  for (int y = 0; y < frameHeight; ++y) {
    const int score = saturation(image.at(12, frame * frameHeight + y));
    if (score > bestScore) {
      bestScore = score;
      best = y;
    }
  }
  return best;
}

TEST(GeneratedSkins, SlideSwitchesShowTheirPosition) {
  struct Case {
    const char* name;
    int positions;
  };
  for (const Case& c : {Case{"SwitchInv", 2}, Case{"ThreeWay", 3}, Case{"FourWay", 4}, Case{"FiveWay", 5},
                        Case{"SixWay", 6}}) {
    const SkinImage image = loadSkin(c.name);
    ASSERT_TRUE(image.valid()) << c.name;
    // Each frame is split into one slot per position, and the thumb of frame k must lie in slot k.
    // FourWay's 384 rows give frames of 96 rows and slots of 24, so frame 2's thumb must lie in
    // rows 48 to 71.
    const int frameHeight = image.height() / c.positions;
    const double slot = frameHeight / static_cast<double>(c.positions);
    for (int frame = 0; frame < c.positions; ++frame) {
      const int row = thumbRow(image, frameHeight, frame);
      EXPECT_GE(row, slot * frame) << c.name << " frame " << frame;
      EXPECT_LT(row, slot * (frame + 1)) << c.name << " frame " << frame;
      if (frame > 0) {
        EXPECT_TRUE(framesDiffer(image, frameHeight, frame - 1, frame)) << c.name;
      }
    }
  }
}

// Averages the luminance over every pixel of the image, transparent pixels included.
double meanLuminance(const SkinImage& image) {
  double sum = 0.0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += image.at(x, y).luminance();
  }
  return sum / (image.width() * image.height());
}

TEST(GeneratedSkins, MetersHave48LedsLitAndDark) {
  struct Pair {
    const char* lit;
    const char* dark;
  };
  for (const Pair& pair : {Pair{"MeterOn", "MeterOff"}, Pair{"MeterGR", "MeterOff"}, Pair{"MeterGROn", "MeterGROff"}}) {
    const SkinImage lit = loadSkin(pair.lit);
    const SkinImage dark = loadSkin(pair.dark);
    ASSERT_TRUE(lit.valid() && dark.valid()) << pair.lit;
    EXPECT_GT(meanLuminance(lit), 3.0 * meanLuminance(dark)) << pair.lit;
    const int x = lit.width() / 2;
    // Each of the 48 LEDs spans 4 rows, together filling all 192. Row 4 * led + 1 of each LED must
    // be brighter than its row 4 * led + 3 by 40.
    for (int led = 0; led < 48; ++led) {
      EXPECT_GT(lit.at(x, led * 4 + 1).luminance(), lit.at(x, led * 4 + 3).luminance() + 40)
          << pair.lit << " LED " << led;
    }
  }
  // Row 1 lies inside the top LED, and row 189, 47 * 4 + 1, inside the bottom one.
  const SkinImage level = loadSkin("MeterOn");
  EXPECT_GT(level.at(2, 1).r, level.at(2, 1).g + 60) << "the top LED is red";
  EXPECT_GT(level.at(2, 189).g, level.at(2, 189).r + 60) << "the bottom LED is green";
}

// A tick at the meter position of each mark: 4 pixels per dB in the normal
// frame, 2 in the wide one, starting 8 pixels below the top of the frame.
TEST(GeneratedSkins, ScaleMarksLineUpWithTheLeds) {
  struct Case {
    const char* name;
    int tickX;
  };
  for (const Case& c : {Case{"ScaleInput", 18}, Case{"ScaleOutput", 4}}) {
    const SkinImage image = loadSkin(c.name);
    ASSERT_TRUE(image.valid()) << c.name;
    // Normal ticks sit at row 8 + 4 * dB, from row 8 for 0 dB to row 152 for 36 dB. The wide frame
    // starts at row 200, with ticks at 208 + 2 * dB, up to row 352 for 72 dB.
    for (int db : {0, 3, 6, 12, 24, 36}) {
      EXPECT_GT(image.at(c.tickX, 8 + 4 * db).a, 128) << c.name << " normal " << db;
    }
    for (int db : {0, 6, 12, 24, 48, 72}) {
      EXPECT_GT(image.at(c.tickX, 200 + 8 + 2 * db).a, 128) << c.name << " wide " << db;
    }
    // Rows 12, 16 and 214 (1 and 2 dB in the normal frame, 3 dB in the wide one) must stay
    // transparent, so marks appear only at their own rows and not as a solid line.
    for (int y : {8 + 4 * 1, 8 + 4 * 2, 200 + 8 + 2 * 3}) {
      EXPECT_EQ(image.at(c.tickX, y).a, 0) << c.name << " no mark at row " << y;
    }
    EXPECT_TRUE(framesDiffer(image, 200, 0, 1)) << c.name;
  }
}

}  // namespace
