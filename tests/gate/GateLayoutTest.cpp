// The Gate's and the Expander's windows as data: size, views in creation
// order, where they differ, and a caption for every control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/expander/Layout.h"
#include "effects/expander/SkinDesign.h"
#include "effects/gate/Layout.h"
#include "effects/gate/SkinDesign.h"

namespace hv::test {
namespace {

struct Window {
  const char* name;
  const EditorLayout& layout;
  const SkinDesign& design;
  int width;
  LayoutRect bypass;
  LayoutRect logo;
};

std::vector<Window> windows() {
  return {{"gate", gate::editorLayout(), gate::skinDesign(), 592, {560, 8, 584, 32}, {520, 180, 560, 196}},
          {"expander", expander::editorLayout(), expander::skinDesign(), 608, {576, 8, 600, 32},
           {528, 180, 568, 196}}};
}

bool sameRect(const LayoutRect& a, const LayoutRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(GateLayout, ViewsInCreationOrder) {
  const int tags[] = {0, 2, 1, 5, 6, 7, 8, 3, 4, 9, 1002, 1003, 1003, -1, -1, 1003, 1003, -1, -1, 1002, 10, 1000};
  for (const Window& w : windows()) {
    EXPECT_EQ(w.layout.width, w.width) << w.name;
    EXPECT_EQ(w.layout.height, 240) << w.name;
    ASSERT_EQ(w.layout.views.size(), std::size(tags)) << w.name;
    for (size_t i = 0; i < std::size(tags); ++i) EXPECT_EQ(w.layout.views[i].tag, tags[i]) << w.name << " " << i;
    EXPECT_TRUE(sameRect(w.layout.views[0].rect, w.bypass)) << w.name;
    EXPECT_TRUE(sameRect(w.layout.views.back().rect, w.logo)) << w.name;
    const std::vector<std::string> skins(w.layout.skins.begin(), w.layout.skins.end());
    EXPECT_EQ(skins, (std::vector<std::string>{"Background", "Logo", "Knob", "KnobGain", "Switch", "MeterOn",
                                               "MeterOff", "ScaleInput", "ScaleOutput"}));
  }
}

TEST(GateLayout, TagsSevenAndEightShowTheirOwnValues) {
  char text[kFormatterCapacity];
  const ViewSpec& gate7 = gate::editorLayout().views[5];
  const ViewSpec& gate8 = gate::editorLayout().views[6];
  gate7.formatter(1.0f, text);
  EXPECT_STREQ(text, "200.0 ms");  // Attack
  gate8.formatter(1.0f, text);
  EXPECT_STREQ(text, "1000.0 ms");  // Hold
  const ViewSpec& expander7 = expander::editorLayout().views[5];
  const ViewSpec& expander8 = expander::editorLayout().views[6];
  expander7.formatter(0.5f, text);
  EXPECT_STREQ(text, "3.5:1");  // Ratio
  expander7.formatter(-1.0f, text);
  EXPECT_STREQ(text, "1.0:1");
  expander8.formatter(1.0f, text);
  EXPECT_STREQ(text, "200.0 ms");  // Attack
}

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
