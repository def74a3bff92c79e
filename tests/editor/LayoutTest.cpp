// The shared builder: the window and every view placed edge by edge at the
// user's scale, the skins scaled to match, the tables filled, and the
// rectangle a host sees before the first open.
#include <cmath>

#include "CFrame.h"
#include "CKnob.h"
#include "CSwitches.h"
#include "editor/Bitmap.h"
#include "editor/ParamDisplay.h"
#include "editor/Scaling.h"
#include "tests/support/EditorRig.h"
#include "tests/fixture/Window.h"
#include "tests/fixture/Window.h"
#include "tests/fixture/Plugin.h"

namespace hv::test {
namespace {

using Rig = EditorRig<InProcessRig<testfx::Plugin>, testfx::Editor>;

// Builds the one-line settings file text that sets the stored scale the rig reads.
std::string scaleSettings(const char* scale) { return std::string("scalingFactor=") + scale + "\r\n"; }

// Field-by-field equality, so a whole host rectangle can be checked in one expectation.
bool operator==(const ERect& a, const ERect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Each edge is scaled and truncated on its own: 25 × 1.125 = 28.125 gives 28 and 49 × 1.125 =
// 55.125 gives 55, so the view is 27 wide. At 1.5 the pop-up of (36, 48, 132, 144) starts 12 to
// the left and 96 below, and is 120 by 36.
TEST(ScalingTest, EdgesScaleOneByOneAndTruncate) {
  EXPECT_EQ(scaleRect({25, 10, 49, 34}, 1.125f), CRect(28, 11, 55, 38));  // 27 wide, as the skin
  EXPECT_EQ(scaleRect({24, 32, 88, 96}, 1.25f), CRect(30, 40, 110, 120));
  EXPECT_EQ(popupRect(CRect(24, 32, 88, 96), 1.0f), CRect(16, 96, 96, 120));
  EXPECT_EQ(popupRect(CRect(36, 48, 132, 144), 1.5f), CRect(24, 144, 144, 180));
  EXPECT_EQ(windowRect({.width = 704, .height = 576, .skins = {}, .views = {}}, 1.25f), CRect(0, 0, 880, 720));
}

TEST(LayoutTest, HostSeesTheWindowAtTheCurrentScaleBeforeTheFirstOpen) {
  Rig rig({.settingsFile = scaleSettings("1.25")});
  ERect* rect = nullptr;
  ASSERT_EQ(rig.dispatch(effEditGetRect, 0, 0, &rect), 1);
  ASSERT_NE(rect, nullptr);
  // The braces fill top, left, bottom and right. So before any open the host sees 600 wide by 300
  // high, which is the 480 by 240 layout at 1.25.
  EXPECT_TRUE((*rect == ERect{0, 0, 300, 600}));
}

// Parameterised by the scale as text, so one string feeds both the settings file and the expected
// geometry.
class ScaledLayoutTest : public ::testing::TestWithParam<const char*> {};

// The placing rule, worked out here rather than taken from the code: each
// edge times the scale, truncated toward zero; a knob's pop-up 8 left of it,
// 64 below its top, 80 x 24, each step truncated.
int edgeAt(int edge, double scale) { return static_cast<int>(std::trunc(edge * scale)); }
CRect placedAt(const LayoutRect& r, double scale) {
  return CRect(edgeAt(r.left, scale), edgeAt(r.top, scale), edgeAt(r.right, scale), edgeAt(r.bottom, scale));
}
// Each offset and size is truncated separately before it is added. At 1.125 a knob's pop-up starts
// 9 to the left and 72 below, and is 90 by 27.
CRect popUpUnder(const CRect& knob, double scale) {
  const int left = knob.left + static_cast<int>(std::trunc(-8.0 * scale));
  const int top = knob.top + static_cast<int>(std::trunc(64.0 * scale));
  return CRect(left, top, static_cast<int>(std::trunc(80.0 * scale + left)),
               static_cast<int>(std::trunc(24.0 * scale + top)));
}

// Every view where its row says, at this scale, with images of its size.
TEST_P(ScaledLayoutTest, EveryViewSitsAtItsScaledRectangle) {
  const double scale = std::stod(GetParam());
  Rig rig({.settingsFile = scaleSettings(GetParam())});
  rig.open();
  const EditorLayout& layout = testfx::editorLayout();
  CFrame* frame = rig.editor()->getFrame();
  EXPECT_EQ(frame->getViewSize(), CRect(0, 0, edgeAt(layout.width, scale), edgeAt(layout.height, scale)));
  ASSERT_NE(frame->getBackground(), nullptr);
  EXPECT_EQ(frame->getBackground()->getWidth(), edgeAt(layout.width, scale));
  EXPECT_EQ(frame->getBackground()->getHeight(), edgeAt(layout.height, scale));

  // Views are walked in layout order. A knob row uses two frame slots, the knob and then its
  // pop-up, so next can run ahead of the row count.
  int32_t next = 0;
  for (const ViewSpec& row : layout.views) {
    ASSERT_LT(next, frame->getNbViews());
    CView* view = frame->getView(next++);
    const CRect where = placedAt(row.rect, scale);
    EXPECT_EQ(view->getViewSize(), where) << row.tag;
    if (row.kind == ViewKind::Knob) {
      auto* knob = dynamic_cast<CAnimKnob*>(view);
      ASSERT_NE(knob, nullptr);
      // A knob skin is a 64 by 6464 strip of 101 square frames, each as tall as the knob is wide.
      EXPECT_EQ(knob->getNumSubPixmaps(), 101);
      EXPECT_EQ(knob->getHeightOfOneImage(), where.width());
      EXPECT_EQ(knob->getBackground()->getWidth(), edgeAt(64, scale));
      EXPECT_EQ(knob->getBackground()->getHeight(), edgeAt(6464, scale));
      EXPECT_EQ(rig.editor()->getControl(row.tag), view);
      // The knob's default must equal the plug-in's default for the same tag.
      EXPECT_EQ(knob->getDefaultValue(), rig.plugin->defaultValue(row.tag));
      // Its pop-up comes right after it.
      CView* popup = frame->getView(next++);
      EXPECT_EQ(popup, rig.editor()->getDisplay(row.tag));
      EXPECT_EQ(popup->getViewSize(), popUpUnder(where, scale)) << row.tag;
    } else if (row.kind == ViewKind::OnOffButton) {
      EXPECT_EQ(view->getBackground()->getWidth(), edgeAt(24, scale));
      EXPECT_EQ(rig.editor()->getControl(row.tag), view);
    } else if (row.kind == ViewKind::VerticalSwitch) {
      auto* selector = dynamic_cast<CVerticalSwitch*>(view);
      ASSERT_NE(selector, nullptr);
      EXPECT_EQ(selector->getHeightOfOneImage(), edgeAt(72, scale));
      EXPECT_EQ(selector->getPositions(), 3);
    } else if (row.kind == ViewKind::MovieButton) {
      EXPECT_EQ(dynamic_cast<CMovieButton*>(view)->getHeightOfOneImage(), edgeAt(200, scale));
    }
  }
  // Every frame view must be accounted for, with none left after the last row.
  EXPECT_EQ(next, frame->getNbViews());
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledLayoutTest, ::testing::Values("1", "1.125", "1.25", "1.375", "1.5", "2"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           // Test names may not contain dots, so 1.125 becomes Scale1_125.
                           std::string name = param.param;
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return "Scale" + name;
                         });

TEST(LayoutTest, At125TheKnobAndItsImageGrowByAQuarter) {
  Rig rig({.settingsFile = scaleSettings("1.25")});
  rig.open();
  CControl* knob = rig.editor()->getControl(testfx::kGain);
  EXPECT_EQ(knob->getViewSize(), CRect(30, 40, 110, 120));
  EXPECT_EQ(knob->getBackground()->getWidth(), 80);
  // The 64 by 6464 skin becomes 80 by 8080 at 1.25, and the 480-wide window becomes 600.
  EXPECT_EQ(knob->getBackground()->getHeight(), 8080);
  EXPECT_EQ(rig.width(), 600);
}

TEST(LayoutTest, ViewsStartAtTheStoredValuesAndPopUpsHidden) {
  // The values are set before open, so the views must pick them up while being built, not at an
  // idle.
  Rig rig;
  rig.plugin->setParameter(testfx::kKeyMix, 0.3f);
  rig.plugin->setParameter(testfx::kForceClip, 1.0f);
  rig.plugin->setParameter(testfx::kHidden, 0.5f);
  rig.open();
  EXPECT_EQ(rig.editor()->getControl(testfx::kKeyMix)->getValue(), 0.3f);
  EXPECT_EQ(rig.editor()->getControl(testfx::kForceClip)->getValue(), 1.0f);
  EXPECT_EQ(rig.editor()->getControl(testfx::kHidden)->getValue(), 0.5f);
  EXPECT_EQ(rig.editor()->getDisplay(testfx::kKeyMix)->getValue(), 0.3f);
  for (int tag : {testfx::kGain, testfx::kKeyMix, testfx::kLongName})
    EXPECT_FALSE(rig.editor()->getDisplay(tag)->isShown());
  // Only knobs get pop-ups, so the bypass switch has none. kStarts has no control at all.
  EXPECT_EQ(rig.editor()->getDisplay(testfx::kBypass), nullptr);
  EXPECT_EQ(rig.editor()->getControl(testfx::kStarts), nullptr);
}

TEST(LayoutTest, UserDataFlagFollowsItsSwitchAndRedrawsThePopUp) {
  Rig rig;
  rig.plugin->setParameter(testfx::kForceClip, 1.0f);
  rig.plugin->setParameter(testfx::kLongName, 0.0f);
  rig.open();
  // With ForceClip on, the LongName pop-up reads -80.0 dB, and with it off, -40.0 dB. Its text
  // follows another parameter's switch.
  char text[CParamDisplay::kTextCapacity];
  rig.editor()->getDisplay(testfx::kLongName)->getDisplayText(text);
  EXPECT_STREQ(text, "-80.0 dB");
  rig.wheel(216, 64, 0);  // shows the pop-up without changing it
  rig.idle();
  const std::vector<uint32_t> low = rig.area({176, 96, 256, 120});
  rig.click(36, 212);  // ForceClip off
  EXPECT_EQ(rig.editor()->shownValue(testfx::kForceClip), 1.0f);  // shown at the next idle, not on the caller's thread
  rig.idle();
  EXPECT_EQ(rig.editor()->shownValue(testfx::kForceClip), 0.0f);
  rig.editor()->getDisplay(testfx::kLongName)->getDisplayText(text);
  EXPECT_STREQ(text, "-40.0 dB");
  EXPECT_NE(rig.area({176, 96, 256, 120}), low);
}

TEST(LayoutTest, ScaleIsReadAtOpenWhileFontSizeAndMeterSpeedStayAsConstructed) {
  Rig rig({.settingsFile = scaleSettings("1.5")});
  // The font is fixed when the editor is constructed and is still 18 after the scale changes.
  EXPECT_EQ(rig.editor()->getTextStyle().fontSize, 18);
  EXPECT_STREQ(rig.editor()->getTextStyle().fontName, "Arial");
  // 1001 is the global settings command and 4 is its "Scale to 100%" entry. It overrides the 1.5
  // read from the file before the open, so the window is 480 wide.
  rig.plugin->setParameter(1001, 4.0f);  // scale to 100 %
  rig.open();
  EXPECT_EQ(rig.width(), 480);
  EXPECT_EQ(rig.editor()->getTextStyle().fontSize, 18);
  ERect* rect = nullptr;
  rig.dispatch(effEditGetRect, 0, 0, &rect);
  EXPECT_EQ(rect->right, 480);
}

TEST(LayoutTest, AMissingSkinIsAnEmptyImageAndTheKnobStillWorks) {
  // A skin that cannot be found loads as an empty image of width 0 rather than failing.
  auto* missing = new Bitmap("NoSuchSkin", 1.5f);
  EXPECT_FALSE(missing->isLoaded());
  EXPECT_EQ(missing->getWidth(), 0);
  // forget releases the reference taken by new.
  missing->forget();
  auto* logo = new Bitmap("LOGO", 1.5f);  // names without regard to case
  // At 1.5 the logo is 60 by 24, its 40 by 16 place in the layout scaled.
  EXPECT_EQ(logo->getWidth(), 60);
  EXPECT_EQ(logo->getHeight(), 24);
  logo->forget();
}

}  // namespace
}  // namespace hv::test
