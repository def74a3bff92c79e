// Checks of an effect's layout table against its embedded skins and its skin
// design, for every effect's own layout test: each skin loaded once and
// covering its views, every image frame the size of its view, every control
// captioned on the background, and the knob captions drawn in the strip of
// their value pop-ups. The test links the effect's skins (hv_add_skins).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <set>
#include <string>

#include "editor/Layout.h"
#include "editor/SkinDesign.h"
#include "tests/skins/SkinImage.h"

namespace hv::test {

inline std::string upperCase(const char* text) {
  std::string result = text;
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

inline bool isControl(const ViewSpec& view) {
  return view.kind == ViewKind::Knob || view.kind == ViewKind::OnOffButton ||
         view.kind == ViewKind::VerticalSwitch;
}

// Parameters 0 .. numParams - 2 have one control each; LoMeter, the last,
// has none (the scale images toggle it).
inline void expectOneControlPerParameterButLoMeter(const EditorLayout& layout, int numParams) {
  std::multiset<int> tags;
  for (const ViewSpec& view : layout.views) {
    if (isControl(view)) tags.insert(view.tag);
  }
  for (int tag = 0; tag < numParams - 1; ++tag) EXPECT_EQ(tags.count(tag), 1u) << "tag " << tag;
  EXPECT_EQ(tags.size(), static_cast<size_t>(numParams - 1));
}

inline void expectSkinsLoadedOnceCoveringEveryView(const EditorLayout& layout) {
  ASSERT_FALSE(layout.skins.empty());
  EXPECT_EQ(upperCase(layout.skins[0]), "BACKGROUND");
  std::set<std::string> loaded;
  for (const char* skin : layout.skins) EXPECT_TRUE(loaded.insert(upperCase(skin)).second) << skin;
  for (const ViewSpec& view : layout.views) {
    for (const char* skin : {view.skin, view.skin2}) {
      if (skin != nullptr) {
        EXPECT_TRUE(loaded.count(upperCase(skin))) << skin;
      }
    }
  }
}

// Frames per image as the editor cuts them.
inline int framesOf(const ViewSpec& view, const SkinImage& image) {
  switch (view.kind) {
    case ViewKind::Knob: return 101;
    case ViewKind::OnOffButton: return 2;
    case ViewKind::VerticalSwitch: return view.positions;
    case ViewKind::MovieButton: return view.subImageHeight > 0 ? image.height() / view.subImageHeight : 0;
    default: return 1;
  }
}

inline void expectViewImagesOfTheViewSize(const EditorLayout& layout) {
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

inline void expectEveryControlNamed(const EditorLayout& layout, const SkinDesign& design) {
  std::set<int> named;
  for (const SkinLabel& label : design.labels) named.insert(label.tag);
  for (const SkinPositionNames& names : design.positionNames) named.insert(names.tag);
  for (const SkinSection& section : design.sections) named.insert(section.switchTag);
  for (const ViewSpec& view : layout.views) {
    if (isControl(view)) {
      EXPECT_TRUE(named.count(view.tag)) << "tag " << view.tag;
    }
  }
}

// Text is drawn in the strip that the knob's pop-up covers: 80 x 24 under it.
inline void expectCaptionsUnderTheKnobs(const EditorLayout& layout) {
  const SkinImage background = loadSkin("Background");
  ASSERT_TRUE(background.valid());
  for (const ViewSpec& view : layout.views) {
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

}  // namespace hv::test
