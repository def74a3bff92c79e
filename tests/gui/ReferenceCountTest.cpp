/*
 * Checks the reference counts shared by views, images, menus and fonts. New starts an object at
 * one, remember adds one, and forget takes one away and deletes at zero. Each holder of an image
 * or a submenu takes its own reference. CountedView counts its destructor runs in destroyedViews,
 * which every test that reads it resets first.
 */
#include <gtest/gtest.h>

#include "CFontDesc.h"
#include "CKnob.h"
#include "COptionMenu.h"
#include "CVuMeter.h"
#include "GuiTestSupport.h"

namespace {

int destroyedViews = 0;

// A plain view whose only job is to add one to destroyedViews when it is deleted.
class CountedView : public CView {
 public:
  explicit CountedView(const CRect& size) : CView(size) {}
  ~CountedView() override { ++destroyedViews; }
};

TEST(ReferenceCount, ForgetDeletesWithTheLastReference) {
  destroyedViews = 0;
  auto* view = new CountedView(CRect(0, 0, 10, 10));
  view->remember();
  EXPECT_EQ(view->getNbReference(), 2);
  view->forget();
  EXPECT_EQ(destroyedViews, 0);
  view->forget();
  EXPECT_EQ(destroyedViews, 1);
}

TEST(ReferenceCount, ViewsKeepTheirImagesAfterTheCreatorForgetsThem) {
  CBitmap* strip = guitest::stripBitmap(3, 8, 8);
  auto* knob = new CAnimKnob(CRect(0, 0, 8, 8), nullptr, 0, 3, 8, strip);
  CBitmap* on = guitest::solidBitmap(4, 4, 0xFF0000);
  auto* meter = new CVuMeter(CRect(0, 0, 4, 4), on, on, 4);
  EXPECT_EQ(strip->getNbReference(), 2);
  // The meter uses the same image for both states and takes a reference for each: one for the
  // creator and two for the meter gives 3.
  EXPECT_EQ(on->getNbReference(), 3);
  strip->forget();
  on->forget();
  EXPECT_EQ(strip->getWidth(), 8);  // still alive through the knob
  knob->forget();
  meter->forget();
}

TEST(ReferenceCount, FrameReleasesItsViewsAndTheirImages) {
  destroyedViews = 0;
  CBitmap* image = guitest::solidBitmap(4, 4, 0x00FF00);
  image->remember();  // the test's own look at it
  {
    guitest::FrameFixture f;
    f.frame->setBackground(image);
    for (int i = 0; i < 3; ++i) f.frame->addView(new CountedView(CRect(i, i, 10, 10)));
    auto* knob = new CAnimKnob(CRect(0, 0, 4, 4), nullptr, 0, 1, 4, image);
    f.frame->addView(knob);
    image->forget();  // the creator's reference
    // With the creator's reference gone, the test's, the frame background's and the knob's remain:
    // 3.
    EXPECT_EQ(image->getNbReference(), 3);
    auto* removed = new CountedView(CRect(0, 0, 1, 1));
    f.frame->addView(removed);
    EXPECT_TRUE(f.frame->removeView(removed));
    // removeView deletes the removed view at once.
    EXPECT_EQ(destroyedViews, 1);
  }
  // The three views still in the frame are deleted with it.
  EXPECT_EQ(destroyedViews, 4);
  EXPECT_EQ(image->getNbReference(), 1);
  image->forget();
}

TEST(ReferenceCount, MenuKeepsItsSubmenuAndFontsStayShared) {
  int fontReferences = kNormalFont->getNbReference();
  auto* menu = new COptionMenu(CRect(), nullptr, 1000);
  auto* submenu = new COptionMenu(CRect(), nullptr, 1001);
  menu->addEntry(submenu, "Sub");
  EXPECT_EQ(submenu->getNbReference(), 2);
  submenu->forget();
  // The submenu is still alive through the menu; it has no entries, so entry 0 is null.
  EXPECT_STREQ(menu->getSubMenu(0)->getEntry(0), nullptr);
  auto* font = new CFontDesc("Arial", 14);
  menu->setFont(font);
  font->forget();
  EXPECT_EQ(font->getNbReference(), 1);
  menu->forget();  // takes submenu and font with it
  EXPECT_EQ(kNormalFont->getNbReference(), fontReferences);
}

TEST(ReferenceCount, CopiesShareImagesAndSettings) {
  CBitmap* strip = guitest::stripBitmap(3, 8, 8);
  auto* knob = new CAnimKnob(CRect(0, 0, 8, 8), nullptr, 5, 3, 8, strip);
  knob->setValue(0.5f);
  CView* copy = knob->newCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isTypeOf("CAnimKnob"));
  EXPECT_TRUE(copy->isTypeOf("CControl"));
  EXPECT_TRUE(copy->isTypeOf("CView"));
  EXPECT_FALSE(copy->isTypeOf("CVuMeter"));
  EXPECT_EQ(static_cast<CControl*>(copy)->getTag(), 5);
  EXPECT_EQ(static_cast<CControl*>(copy)->getValue(), 0.5f);
  // The creator, the knob and the copy each hold the strip.
  EXPECT_EQ(strip->getNbReference(), 3);
  copy->forget();
  knob->forget();
  EXPECT_EQ(strip->getNbReference(), 1);
  strip->forget();
}

}  // namespace
