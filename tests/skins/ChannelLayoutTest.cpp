// Channel's layout table against its skins and its design: every control
// exists once, every view's image has the view's size, and every control
// carries a caption where the background shows it.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "SkinImage.h"
#include "effects/channel/Layout.h"
#include "effects/channel/SkinDesign.h"

namespace {

using hv::EditorLayout;
using hv::ViewKind;
using hv::ViewSpec;
using hv::test::loadSkin;
using hv::test::SkinImage;

std::string upper(const char* text) {
  std::string result = text;
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

bool isControl(const ViewSpec& view) {
  return view.kind == ViewKind::Knob || view.kind == ViewKind::OnOffButton || view.kind == ViewKind::VerticalSwitch;
}

TEST(ChannelLayout, EveryParameterButLoMeterHasOneControl) {
  std::multiset<int> tags;
  for (const ViewSpec& view : hv::channel::editorLayout().views) {
    if (isControl(view)) tags.insert(view.tag);
  }
  for (int tag = 0; tag < 40; ++tag) EXPECT_EQ(tags.count(tag), 1u) << "tag " << tag;
  EXPECT_EQ(tags.count(40), 0u);
  EXPECT_EQ(tags.size(), 40u);
}

TEST(ChannelLayout, SkinsAreLoadedOnceAndCoverEveryView) {
  const EditorLayout& layout = hv::channel::editorLayout();
  ASSERT_FALSE(layout.skins.empty());
  EXPECT_EQ(upper(layout.skins[0]), "BACKGROUND");
  std::set<std::string> loaded;
  for (const char* skin : layout.skins) EXPECT_TRUE(loaded.insert(upper(skin)).second) << skin;
  for (const ViewSpec& view : layout.views) {
    for (const char* skin : {view.skin, view.skin2}) {
      if (skin != nullptr) {
        EXPECT_TRUE(loaded.count(upper(skin))) << skin;
      }
    }
  }
}

TEST(ChannelLayout, KnobsHaveOnePopUpFormatter) {
  for (const ViewSpec& view : hv::channel::editorLayout().views) {
    if (view.kind != ViewKind::Knob) continue;
    EXPECT_NE(view.formatter == nullptr, view.formatterWithData == nullptr) << "tag " << view.tag;
    if (view.tag == 20) {
      EXPECT_NE(view.formatterWithData, nullptr);
      EXPECT_EQ(view.userData, hv::channel::kUserDataGateLowRange);
    } else {
      EXPECT_EQ(view.userData, 0) << "tag " << view.tag;
    }
  }
}

// Frames per image as the editor cuts them.
int framesOf(const ViewSpec& view, const SkinImage& image) {
  switch (view.kind) {
    case ViewKind::Knob: return 101;
    case ViewKind::OnOffButton: return 2;
    case ViewKind::VerticalSwitch: return view.positions;
    case ViewKind::MovieButton: return view.subImageHeight > 0 ? image.height() / view.subImageHeight : 0;
    default: return 1;
  }
}

TEST(ChannelLayout, EveryViewImageFrameHasTheViewSize) {
  const EditorLayout& layout = hv::channel::editorLayout();
  for (const ViewSpec& view : layout.views) {
    EXPECT_GE(view.rect.left, 0);
    EXPECT_GE(view.rect.top, 0);
    EXPECT_LE(view.rect.right, layout.width);
    EXPECT_LE(view.rect.bottom, layout.height);
    if (view.kind == ViewKind::VerticalSwitch || view.kind == ViewKind::MovieButton) {
      EXPECT_EQ(view.subImageHeight, view.rect.height()) << "tag " << view.tag;
    }
    for (const char* skin : {view.skin, view.skin2}) {
      if (skin == nullptr) continue;
      const SkinImage image = loadSkin(skin);
      ASSERT_TRUE(image.valid()) << skin;
      const int frames = framesOf(view, image);
      ASSERT_GT(frames, 0) << skin;
      EXPECT_EQ(image.width(), view.rect.width()) << skin << " at tag " << view.tag;
      EXPECT_EQ(image.height(), frames * view.rect.height()) << skin << " at tag " << view.tag;
    }
  }
}

TEST(ChannelLayout, EveryControlIsNamedOnTheBackground) {
  const hv::SkinDesign& design = hv::channel::skinDesign();
  std::set<int> named;
  for (const hv::SkinLabel& label : design.labels) named.insert(label.tag);
  for (const hv::SkinPositionNames& names : design.positionNames) named.insert(names.tag);
  for (const hv::SkinSection& section : design.sections) named.insert(section.switchTag);
  for (const ViewSpec& view : hv::channel::editorLayout().views) {
    if (isControl(view)) {
      EXPECT_TRUE(named.count(view.tag)) << "tag " << view.tag;
    }
  }
}

// Text is drawn in the strip that the knob's pop-up covers: 80 x 24 under it.
TEST(ChannelLayout, CaptionsSitUnderTheKnobs) {
  const SkinImage background = loadSkin("Background");
  ASSERT_TRUE(background.valid());
  for (const ViewSpec& view : hv::channel::editorLayout().views) {
    if (view.kind != ViewKind::Knob) continue;
    int bright = 0;
    for (int y = view.rect.top + 64; y < view.rect.top + 88; ++y) {
      for (int x = view.rect.left - 8; x < view.rect.left + 72; ++x) {
        if (background.at(x, y).luminance() > 150) ++bright;
      }
    }
    EXPECT_GE(bright, 4) << "tag " << view.tag;
  }
}

}  // namespace
