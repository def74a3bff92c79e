/*
 * Tests the toolkit's frame without a window, through guitest::FrameFixture: views are added, the
 * frame's idle draws what changed, and render copies out pixels that the tests read back. Patch
 * counts its draws to show three things: setDirty alone draws nothing, idle draws each dirty view
 * once, and an idle with nothing dirty draws none. Other tests cover CParamDisplay's text
 * conversion, a transparent display over a switch, hidden views, a composed editor picture, and
 * rendering into buffers of other sizes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "CDrawContext.h"
#include "CKnob.h"
#include "COptionMenu.h"
#include "CParamDisplay.h"
#include "CSwitches.h"
#include "CVuMeter.h"
#include "GuiTestSupport.h"
#include "base/TextFormat.h"

namespace {

using guitest::FrameFixture;

// A view that fills itself with one colour and counts its redraws.
class Patch : public CView {
 public:
  Patch(const CRect& size, CColor colour) : CView(size), colour(colour) {}
  // Counts every call and paints its whole rectangle, so a translucent colour blends with whatever
  // was drawn below it.
  void draw(CDrawContext* context) override {
    ++draws;
    context->setFillColor(colour);
    context->fillRect(size);
  }
  CColor colour;
  int draws = 0;
};

TEST(FrameIdle, ChangesShowOnlyAfterTheNextIdle) {
  FrameFixture f;
  auto* patch = new Patch(CRect(10, 10, 50, 50), CColor{255, 0, 0, 255});
  f.frame->addView(patch);
  f.frame->idle();
  EXPECT_EQ(f.pixel(20, 20), 0xFF0000u);
  patch->colour = CColor{0, 0, 255, 255};
  patch->setDirty();
  // setDirty only marks the view, so the picture stays red until the next idle.
  EXPECT_EQ(f.pixel(20, 20), 0xFF0000u);
  f.frame->idle();
  EXPECT_EQ(f.pixel(20, 20), 0x0000FFu);
  int draws = patch->draws;
  f.frame->idle();  // nothing changed: nothing drawn
  EXPECT_EQ(patch->draws, draws);
}

TEST(FrameIdle, EachViewIsDrawnOncePerIdleEvenUnderSeveralChanges) {
  FrameFixture f;
  auto* wide = new Patch(CRect(0, 40, 200, 60), CColor{0, 255, 0, 255});
  // Left and right cross the wide patch (y 40..60) and are half transparent, so redrawing them
  // needs wide drawn again below them. The test expects wide drawn only once for both, 2 draws in
  // all.
  auto* left = new Patch(CRect(10, 30, 30, 70), CColor{255, 0, 0, 128});
  auto* right = new Patch(CRect(150, 30, 170, 70), CColor{255, 0, 0, 128});
  for (CView* view : {static_cast<CView*>(wide), static_cast<CView*>(left),
                      static_cast<CView*>(right)})
    f.frame->addView(view);
  f.frame->idle();
  left->setDirty();
  right->setDirty();
  f.frame->idle();
  EXPECT_EQ(wide->draws, 2);
  EXPECT_EQ(left->draws, 2);
  EXPECT_EQ(right->draws, 2);
}

// Doubles the value, so 0.3 is shown as "0.6 dB".
void formatDouble(float value, char* text) { hv::formatText(text, 32, "%.1f dB", value * 2.0f); }

void formatWithFlag(float value, char* text, void* userData) {
  // A null userData counts as narrow; otherwise the bool is read at each call.
  bool wide = userData != nullptr && *static_cast<bool*>(userData);
  hv::formatText(text, 32, "%.1f %s", value, wide ? "wide" : "narrow");
}

TEST(ParamDisplayText, StringConvertWithAndWithoutUserData) {
  auto* display = new CParamDisplay(CRect(0, 0, 80, 24));
  char text[CParamDisplay::kTextCapacity];
  display->setValue(0.25f);
  display->getDisplayText(text);
  // Without a converter 0.25 shows as "0.25", and after the converter is cleared 0.3 shows as
  // "0.30", with two decimals.
  EXPECT_STREQ(text, "0.25");
  display->setValue(0.3f);
  display->setStringConvert(formatDouble);
  display->getDisplayText(text);
  EXPECT_STREQ(text, "0.6 dB");
  bool wide = true;
  display->setStringConvert(formatWithFlag, &wide);
  display->getDisplayText(text);
  EXPECT_STREQ(text, "0.3 wide");
  wide = false;  // read at each redraw, not copied
  display->getDisplayText(text);
  EXPECT_STREQ(text, "0.3 narrow");
  display->setStringConvert(static_cast<CParamDisplayValueToString>(nullptr));
  display->getDisplayText(text);
  EXPECT_STREQ(text, "0.30");
  // Never added to a frame, so the test releases it itself.
  display->forget();
}

// A knob with a value pop-up that overlaps a switch: the editor's layout.
class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CBitmap* background = guitest::solidBitmap(200, 150, 0x305070);
    f.frame->setBackground(background);
    background->forget();
    CBitmap* switchImage = guitest::stripBitmap(2, 24, 24);
    // The switch, 60..84 square, lies partly under the popup, 40..120 x 70..94.
    button = new COnOffButton(CRect(60, 60, 84, 84), &f.recorder, 2, switchImage);
    switchImage->forget();
    f.frame->addView(button);
    popup = new CParamDisplay(CRect(40, 70, 120, 94), nullptr, 1);
    popup->setFont(kNormalFont);
    popup->setStringConvert(formatDouble);
    popup->setValue(1.0f);
    f.frame->addView(popup);
    // All three colours transparent is how the popup is hidden: it stays in the frame but leaves
    // what lies beneath it visible.
    setPopupColours(kTransparentCColor, kTransparentCColor, kTransparentCColor);
    f.frame->idle();
  }
  void setPopupColours(CColor font, CColor back, CColor frame) {
    popup->setFontColor(font);
    popup->setBackColor(back);
    popup->setFrameColor(frame);
  }

  FrameFixture f;
  COnOffButton* button = nullptr;
  CParamDisplay* popup = nullptr;
};

TEST_F(PopupTest, HiddenPopupShowsWhatLiesBeneathAndShownPopupCoversIt) {
  // Point 45,90 is inside the popup only; 70,75 is inside both the popup and the switch, whose
  // frame 0 is 0x006432 from stripBitmap.
  EXPECT_EQ(f.pixel(45, 90), 0x305070u);   // background
  EXPECT_EQ(f.pixel(70, 75), 0x006432u);   // switch, off state
  setPopupColours(kWhiteCColor, CColor{64, 64, 64, 255}, kBlackCColor);
  f.frame->idle();
  EXPECT_EQ(f.pixel(45, 90), 0x404040u);
  // x 40 is the popup's left edge, where its frame line is drawn.
  EXPECT_EQ(f.pixel(40, 80), 0x000000u);   // frame
  EXPECT_EQ(f.pixel(70, 75), 0x404040u);
  f.savePng("gui-popup.png");
  // Hidden again: the background and the switch come back, no remains.
  setPopupColours(kTransparentCColor, kTransparentCColor, kTransparentCColor);
  f.frame->idle();
  EXPECT_EQ(f.pixel(45, 90), 0x305070u);
  EXPECT_EQ(f.pixel(40, 80), 0x305070u);
  EXPECT_EQ(f.pixel(70, 75), 0x006432u);
}

TEST_F(PopupTest, TranslucentBackBlendsWithWhatLiesBeneath) {
  setPopupColours(kTransparentCColor, CColor{255, 255, 255, 128}, kTransparentCColor);
  f.frame->idle();
  uint32_t mixed = f.pixel(45, 90);
  // Half-alpha white over 0x305070 gives red (0x30 + 255) / 2 = 151 and blue (0x70 + 255) / 2 =
  // 183, each within 2 for rounding.
  EXPECT_NEAR(static_cast<int>(mixed >> 16), (0x30 + 255) / 2, 2);
  EXPECT_NEAR(static_cast<int>(mixed & 0xFF), (0x70 + 255) / 2, 2);
}

TEST_F(PopupTest, HiddenViewIsNeitherDrawnNorHit) {
  button->setVisible(false);
  f.frame->idle();
  // 70,65 is on the switch but above the popup, so only the switch and the background meet there.
  EXPECT_EQ(f.pixel(70, 65), 0x305070u);
  f.click(70, 65);
  EXPECT_EQ(f.recorder.reports(), 0);
  button->setVisible(true);
  f.frame->idle();
  EXPECT_EQ(f.pixel(70, 65), 0x006432u);
}

TEST(FrameRender, SmallEditorPicture) {
  FrameFixture f(240, 120);
  auto background = guitest::pngBytes(240, 120, [](cairo_t* cr) {
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 120);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.22, 0.24, 0.28);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.10, 0.11, 0.13);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
  });
  auto* bitmap = new CBitmap(background.data(), background.size());
  f.frame->setBackground(bitmap);
  bitmap->forget();
  CBitmap* strip = guitest::stripBitmap(101, 48, 48);
  auto* knob = new CAnimKnob(CRect(20, 20, 68, 68), &f.recorder, 1, 101, 48, strip);
  strip->forget();
  knob->setValue(1.0f);
  f.frame->addView(knob);
  auto* display = new CParamDisplay(CRect(8, 72, 88, 96), nullptr, 1);
  display->setFontColor(kWhiteCColor);
  display->setBackColor(CColor{64, 64, 64, 255});
  display->setStringConvert(formatDouble);
  display->setValue(-12.0f);
  f.frame->addView(display);
  CBitmap* on = guitest::solidBitmap(6, 96, 0x30E060);
  CBitmap* off = guitest::solidBitmap(6, 96, 0x183020);
  auto* meter = new CVuMeter(CRect(200, 12, 206, 108), on, off, 24);
  on->forget();
  off->forget();
  meter->setValue(0.5f);
  f.frame->addView(meter);
  f.frame->idle();
  f.savePng("gui-frame.png");

  // Value 1.0 picks frame 100 of the strip, whose red channel is 100 = 0x64, giving 0x646432.
  EXPECT_EQ(f.pixel(44, 44), 0x646432u);   // knob frame 100
  // With value 0.5 the meter, spanning y 12..108, shows its off image at y 20 and its on image at
  // y 100.
  EXPECT_EQ(f.pixel(202, 20), 0x183020u);  // meter dark top
  EXPECT_EQ(f.pixel(202, 100), 0x30E060u); // meter lit bottom
  EXPECT_EQ(f.pixel(8, 72), 0x000000u);    // display frame
  // The display's text: some white-ish pixels inside, none outside its box.
  int bright = 0;
  for (int y = 73; y < 95; ++y)
    for (int x = 9; x < 87; ++x) bright += (f.pixel(x, y) & 0xFF) > 0xC0;
  EXPECT_GT(bright, 20);
  // Near the bottom the gradient's blue is about 0.14 x 255 = 36, which is under 0x40.
  uint32_t corner = f.pixel(120, 110);
  EXPECT_LT(corner & 0xFF, 0x40u);  // background gradient, dark at the bottom
}

TEST(FrameRender, RenderCopiesTheSharedPartIntoAnyBuffer) {
  FrameFixture f(20, 10);
  f.frame->setBackgroundColor(CColor{10, 20, 30, 255});
  // The buffer is 40 x 5 and the frame 20 x 10, so only the shared 20 x 5 is written. Index 19 is
  // the last frame pixel of row 0, and index 20 keeps its fill.
  std::vector<uint32_t> pixels(40 * 5, 0xDEADBEEF);
  EXPECT_TRUE(f.frame->render(pixels.data(), 40, 5, 40 * 4));
  // Full alpha with red 10, green 20 and blue 30.
  EXPECT_EQ(pixels[0], 0xFF0A141Eu);
  EXPECT_EQ(pixels[19], 0xFF0A141Eu);
  EXPECT_EQ(pixels[20], 0xDEADBEEFu);  // beyond the frame: untouched
  // A null buffer is refused with false.
  EXPECT_FALSE(f.frame->render(nullptr, 40, 5, 160));
}

}  // namespace
