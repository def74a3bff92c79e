// The Gate's and the Expander's windows as data: size, views in creation
// order, where they differ, and a caption for every control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/expander/Parameters.h"
#include "effects/expander/Window.h"
#include "effects/gate/Parameters.h"
#include "effects/gate/Window.h"

namespace hv::test {
namespace {

// One row per editor window: its layout and skin design, held by reference, with the width, bypass
// rectangle and logo rectangle the layout must report.
struct Window {
  const char* name;
  const EditorLayout& layout;
  const SkinDesign& design;
  int width;
  LayoutRect bypass;
  LayoutRect logo;
};

// Both windows are 240 high and differ only in width: the Expander is 16 px wider, so its bypass
// rectangle and logo rectangle sit further right (16 px and 8 px).
std::vector<Window> windows() {
  return {{"gate", gate::editorLayout(), gate::skinDesign(), 592, {560, 8, 584, 32}, {520, 180, 560, 196}},
          {"expander", expander::editorLayout(), expander::skinDesign(), 608, {576, 8, 600, 32},
           {528, 180, 568, 196}}};
}

// Equal only when all four edges match.
bool sameRect(const LayoutRect& a, const LayoutRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The same tag sequence is expected in both windows, so they may differ in size and positions but
// not in which views they create or their order.
TEST(GateLayout, ViewsInCreationOrder) {
  const int tags[] = {0, 2, 1, 5, 6, 7, 8, 3, 4, 9, 1002, 1003, 1003, -1, -1, 1003, 1003, -1, -1, 1002, 10, 1000};
  for (const Window& w : windows()) {
    EXPECT_EQ(w.layout.width, w.width) << w.name;
    EXPECT_EQ(w.layout.height, 240) << w.name;
    // Asserted, not expected, so the loop below never indexes past the end of a shorter view list.
    ASSERT_EQ(w.layout.views.size(), std::size(tags)) << w.name;
    for (size_t i = 0; i < std::size(tags); ++i) EXPECT_EQ(w.layout.views[i].tag, tags[i]) << w.name << " " << i;
    // The first view created is the bypass switch and the last is the logo.
    EXPECT_TRUE(sameRect(w.layout.views[0].rect, w.bypass)) << w.name;
    EXPECT_TRUE(sameRect(w.layout.views.back().rect, w.logo)) << w.name;
    // Copied into strings so the comparison is by text, whatever element type the skin list holds.
    const std::vector<std::string> skins(w.layout.skins.begin(), w.layout.skins.end());
    EXPECT_EQ(skins, (std::vector<std::string>{"Background", "Logo", "Knob", "KnobGain", "Switch", "MeterOn",
                                               "MeterOff", "ScaleInput", "ScaleOutput"}));
  }
}

// The knobs of tags 7 and 8 show their own rows' texts.
TEST(GateLayout, TagsSevenAndEightShowTheirOwnValues) {
  // Views 5 and 6 carry tags 7 and 8 in the order above; a null formatter leaves each knob showing
  // its parameter row's own text, which differs between the two effects.
  for (const Window& w : windows()) {
    EXPECT_EQ(w.layout.views[5].formatter, nullptr) << w.name;
    EXPECT_EQ(w.layout.views[6].formatter, nullptr) << w.name;
  }
  char text[kFormatterCapacity];
  gate::kParameters[7].text(1.0f, text);
  EXPECT_STREQ(text, "200.0 ms");  // Attack
  gate::kParameters[8].text(1.0f, text);
  EXPECT_STREQ(text, "1000.0 ms");  // Hold
  expander::kParameters[7].text(0.5f, text);
  EXPECT_STREQ(text, "3.5:1");  // Ratio
  // A stored -1 is passed through holdValue against the default; the result must still read as the
  // lowest ratio.
  expander::kParameters[7].text(holdValue(-1.0f, expander::kParameters[7].defaultValue), text);
  EXPECT_STREQ(text, "1.0:1");
  expander::kParameters[8].text(1.0f, text);
  EXPECT_STREQ(text, "200.0 ms");  // Attack
}

// Only knobs and on/off buttons are checked, and each needs exactly one label with its tag: a
// missing caption and a duplicate both fail.
TEST(GateLayout, EveryControlHasACaption) {
  for (const Window& w : windows()) {
    for (const ViewSpec& view : w.layout.views) {
      if (view.kind != ViewKind::Knob && view.kind != ViewKind::OnOffButton) continue;
      int captions = 0;
      for (const SkinLabel& label : w.design.labels) captions += label.tag == view.tag ? 1 : 0;
      EXPECT_EQ(captions, 1) << w.name << " tag " << view.tag;
    }
  }
}

}  // namespace
}  // namespace hv::test
