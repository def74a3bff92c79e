/*
 * Builds a menu button with a submenu and checks how its entries read back, how the frame's menu
 * overlay opens, lays out and draws, and which picks reach the recorder. The overlay is reached
 * through the frame and addressed by column and item index: column 0 is the main menu, and column
 * 1 is the submenu once hovering has opened it. clickItem hovers first, then clicks the item's
 * centre. A pick reports once, under the tag of the menu it belongs to, and closes the overlay.
 */
#include <gtest/gtest.h>

#include "COptionMenu.h"
#include "GuiTestSupport.h"
#include "MenuOverlay.h"

namespace {

using guitest::FrameFixture;

// The logo menu's shape: entries, separators, a submenu with check marks.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CBitmap* logo = guitest::solidBitmap(40, 16, 0x203040);
    menu = new COptionMenu(CRect(20, 20, 60, 36), &f.recorder, 1000, logo);
    logo->forget();
    submenu = new COptionMenu(CRect(), &f.recorder, 1001);
    // Titles of "-" become separators. The main menu's indices run 0 Save, 1 Load, 2 separator, 3
    // Initialize, 4 separator, 5 the submenu, 6 separator and 7 About.
    for (const char* title : {"Save Preset...", "Load Preset...", "-", "Initialize", "-"})
      menu->addEntry(title);
    menu->addEntry(submenu, "Global Settings");
    menu->addSeparator();
    menu->addEntry("About");
    // Submenu indices: 0 and 1 are the two enables, 2 a separator, 3 and 4 the scales. Entries 1
    // and 3 get check marks.
    for (const char* title : {"Enable +3dB Hard Clip", "Enable Slow Meters", "-",
                              "Scale to 100%", "Scale to 125%"})
      submenu->addEntry(title);
    submenu->forget();  // the menu keeps its own reference
    submenu->checkEntry(1, true);
    submenu->checkEntry(3, true);
    f.frame->addView(menu);
  }

  hv::gui::MenuOverlay& overlay() { return f.frame->getMenuOverlay(); }
  CPoint centreOf(int column, int index) {
    CRect item = overlay().getItemRect(column, index);
    return CPoint((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  }
  void clickItem(int column, int index) {
    CPoint p = centreOf(column, index);
    // The move without buttons hovers first, as a pointer would, which opens a submenu under it
    // before the click lands.
    f.move(p.h, p.v, 0);
    f.click(p.h, p.v);
  }
  // (30, 28) lies inside the button's rectangle, which runs from (20, 20) to (60, 36).
  void openMenu() { f.click(30, 28); }

  FrameFixture f{400, 300};
  COptionMenu* menu = nullptr;
  COptionMenu* submenu = nullptr;
};

TEST_F(MenuTest, EntriesSeparatorsAndSubmenuAreReachable) {
  EXPECT_EQ(menu->getNbEntries(), 8);
  EXPECT_STREQ(menu->getEntry(3), "Initialize");
  EXPECT_TRUE(menu->isSeparator(2));
  EXPECT_EQ(menu->getSubMenu(5), submenu);
  EXPECT_TRUE(submenu->isCheckEntry(1));
  EXPECT_FALSE(submenu->isCheckEntry(0));
  // Separators and the entry that holds the submenu can't be picked; index 8 is one past the last
  // entry, so getEntry gives null.
  for (int index : {2, 4, 5, 6}) EXPECT_FALSE(menu->isPickable(index)) << index;
  EXPECT_EQ(menu->getEntry(8), nullptr);
}

TEST_F(MenuTest, PressOpensTheOverlayUnderTheButton) {
  openMenu();
  ASSERT_TRUE(overlay().isOpen());
  EXPECT_EQ(overlay().getColumnCount(), 1);
  // The column opens flush under the button: its top is the button's bottom, 36, and its left is
  // the button's left, 20.
  EXPECT_EQ(overlay().getColumnRect(0).top, 36);
  EXPECT_EQ(overlay().getColumnRect(0).left, 20);
  EXPECT_TRUE(f.recorder.log.empty());
}

TEST_F(MenuTest, MainPickSetsTheMenuValueAndReportsOnce) {
  openMenu();
  clickItem(0, 3);
  EXPECT_FALSE(overlay().isOpen());
  std::vector<std::string> expected = {"begin 1000", "value 1000 3", "end 1000"};
  EXPECT_EQ(f.recorder.log, expected);
  int32_t index = -1;
  EXPECT_EQ(menu->getLastItemMenu(index), menu);
  EXPECT_EQ(index, 3);
}

TEST_F(MenuTest, SubmenuPickReportsTheSubmenuWithItsOwnTag) {
  openMenu();
  CPoint entry = centreOf(0, 5);
  f.move(entry.h, entry.v, 0);  // hovering opens the submenu
  ASSERT_EQ(overlay().getColumnCount(), 2);
  EXPECT_EQ(overlay().getColumnMenu(1), submenu);
  // The submenu column sits to the right of its parent and overlaps it by at most 2 pixels.
  EXPECT_GE(overlay().getColumnRect(1).left, overlay().getColumnRect(0).right - 2);
  clickItem(1, 4);
  std::vector<std::string> expected = {"begin 1001", "value 1001 4", "end 1001"};
  EXPECT_EQ(f.recorder.log, expected);
  EXPECT_FLOAT_EQ(submenu->getValue(), 4.0f);
  EXPECT_FLOAT_EQ(menu->getValue(), 0.0f);  // the main menu keeps its value
  int32_t index = -1;
  EXPECT_EQ(menu->getLastItemMenu(index), submenu);
  EXPECT_EQ(index, 4);
}

TEST_F(MenuTest, SeparatorsAndTheSubmenuEntryCannotBePicked) {
  openMenu();
  clickItem(0, 2);
  // Clicking the submenu entry only opens its column, so the overlay now has two columns and still
  // nothing has been picked.
  clickItem(0, 5);
  EXPECT_TRUE(overlay().isOpen());
  EXPECT_EQ(overlay().getColumnCount(), 2);
  clickItem(1, 2);
  EXPECT_TRUE(overlay().isOpen());
  EXPECT_TRUE(f.recorder.log.empty());
}

TEST_F(MenuTest, PressOutsideOrEscapeClosesWithoutAPick) {
  openMenu();
  f.click(390, 290);
  EXPECT_FALSE(overlay().isOpen());
  openMenu();
  VstKeyCode escape{0, VKEY_ESCAPE, 0};
  EXPECT_EQ(f.frame->onKeyDown(escape), 1);
  EXPECT_FALSE(overlay().isOpen());
  EXPECT_TRUE(f.recorder.log.empty());
}

TEST_F(MenuTest, ReleasingTheOpeningPressOnAnEntryPicksIt) {
  // The press that opens the menu is held. Releasing it over About, index 7, counts as a pick.
  f.press(30, 28);
  CPoint about = centreOf(0, 7);
  f.move(about.h, about.v);
  f.release(about.h, about.v);
  EXPECT_FALSE(overlay().isOpen());
  EXPECT_EQ(f.recorder.values, std::vector<float>{7.0f});
}

TEST_F(MenuTest, OverlayIsDrawnAndDisappearsAfterThePick) {
  f.frame->idle();
  // The open overlay covers (80, 60), so its colour before opening is the reference for both
  // checks.
  uint32_t under = f.pixel(80, 60);
  openMenu();
  f.frame->idle();
  EXPECT_NE(f.pixel(80, 60), under);
  CPoint entry = centreOf(0, 5);
  f.move(entry.h, entry.v, 0);
  f.frame->idle();
  CRect checked = overlay().getItemRect(1, 1);
  CRect unchecked = overlay().getItemRect(1, 0);
  // The tick sits in the left margin of checked entries only.
  auto inkIn = [&](const CRect& item) {
    int dark = 0;
    for (int x = item.left + 4; x < item.left + 20; ++x)
      for (int y = item.top; y < item.bottom; ++y) dark += (f.pixel(x, y) & 0xFF) < 128;
    return dark;
  };
  EXPECT_GT(inkIn(checked), 0);
  EXPECT_EQ(inkIn(unchecked), 0);
  f.savePng("gui-menu.png");
  clickItem(1, 0);
  f.frame->idle();
  EXPECT_EQ(f.pixel(80, 60), under);
  // 150 pixels right of the overlay's bounds the fixture's grey background shows through.
  EXPECT_EQ(f.pixel(overlay().bounds().right + 150, 100), 0x808080u);
}

TEST_F(MenuTest, MenuNearTheBottomOpensAboveTheButton) {
  // The button now sits near the bottom of the 300-pixel frame, so the column opens upward and its
  // bottom meets the button's top at 270.
  menu->setViewSize(CRect(20, 270, 60, 286));
  f.click(30, 278);
  ASSERT_TRUE(overlay().isOpen());
  EXPECT_EQ(overlay().getColumnRect(0).bottom, 270);
}

TEST_F(MenuTest, ClosingTheFrameWithAnOpenMenuReleasesEverything) {
  openMenu();
  CPoint entry = centreOf(0, 5);
  f.move(entry.h, entry.v, 0);
  EXPECT_EQ(overlay().getColumnCount(), 2);
  // The fixture's frame is deleted with the menu still open; sanitizers and
  // the reference counts of the menus must stay sound.
}

}  // namespace
