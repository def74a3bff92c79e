/*
 * Checks an effect's editor layout table against its parameter rows, its skin images and its skin
 * design, each check reporting through gtest. The private helpers upper-case skin names so they
 * compare without case, count the frames the editor cuts from an image by view kind, load a skin
 * either embedded or from a folder, and render a knob's pop-up text at a value so that its two
 * ends can be compared as mirror images. Each public check walks layout.views once and needs no
 * other call before it.
 */
#include "tests/support/LayoutChecks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "tests/support/SkinImage.h"

namespace hv::test {
namespace {

// Skin names compare without case, so "Background" and "BACKGROUND" name one skin; the cast to
// unsigned char keeps toupper's argument in range for bytes above 127.
std::string upper(const char* text) {
  std::string result = text;
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// Only these three kinds count as controls; a MovieButton and the other kinds do not.
bool isControl(const ViewSpec& view) {
  return view.kind == ViewKind::Knob || view.kind == ViewKind::OnOffButton || view.kind == ViewKind::VerticalSwitch;
}

// Frames per image as the editor cuts them.
int framesOf(const ViewSpec& view, const SkinImage& image) {
  // A movie button's count comes from its image: a 300-pixel-high image with 30-pixel sub-images
  // gives 10. With no sub-image height it gives 0, which the caller rejects.
  switch (view.kind) {
    case ViewKind::Knob: return 101;
    case ViewKind::OnOffButton: return 2;
    case ViewKind::VerticalSwitch: return view.positions;
    case ViewKind::MovieButton: return view.subImageHeight > 0 ? image.height() / view.subImageHeight : 0;
    default: return 1;
  }
}

SkinImage load(const SkinSource& skins, const char* name) {
  // With an empty folder the embedded skin is loaded by its name; otherwise "Knob" in folder "out"
  // reads "out/KNOB.png".
  return skins.folder.empty() ? loadSkin(name) : loadSkinFile(skins.folder + "/" + upper(name) + ".png");
}

// The knob's pop-up text at `value`, the parameters it reads at their
// defaults.
std::string knobText(const ViewSpec& view, const EffectInfo& info, float value) {
  // The view's own formatter wins over the row's text, and then the view's dependsOn is used
  // instead of the row's. A dependency of -1 stays 0; any other takes that parameter's default.
  const ParamSpec& row = info.parameters[static_cast<size_t>(view.tag)];
  const bool own = view.formatter != nullptr || view.dependentFormatter != nullptr;
  const auto& dependsOn = own ? view.dependsOn : row.dependsOn;
  float dependencies[2] = {};
  for (size_t k = 0; k < 2; ++k) {
    if (dependsOn[k] >= 0) dependencies[k] = info.parameters[static_cast<size_t>(dependsOn[k])].defaultValue;
  }
  // Zeroed, so a formatter that writes nothing gives an empty string.
  char text[256] = {};
  if (view.formatter != nullptr) {
    view.formatter(value, text);
  } else if (view.dependentFormatter != nullptr) {
    view.dependentFormatter(value, dependencies, text);
  } else {
    writeRowText(row, value, value, dependencies, text);
  }
  return text;
}

// The text with its signs and its sides swapped.
std::string mirrored(std::string text) {
  // Applied to a knob's low end: "-12.0 dB" becomes "+12.0 dB" and "100 L" becomes "100 R"; every
  // other character is kept.
  for (char& c : text) {
    switch (c) {
      case '-': c = '+'; break;
      case '+': c = '-'; break;
      case 'L': c = 'R'; break;
      case 'R': c = 'L'; break;
      default: break;
    }
  }
  return text;
}

}  // namespace

void expectOneControlPerParameterButLoMeter(const EditorLayout& layout, const EffectInfo& info) {
  // A multiset, so a parameter bound to two controls counts twice and fails its per-tag check.
  std::multiset<int> tags;
  for (const ViewSpec& view : layout.views) {
    if (isControl(view)) tags.insert(view.tag);
  }
  // A LoMeter, when present, has no control: 12 parameters with a LoMeter expect 11 tags. The size
  // check below also catches tags outside 0 to numParams-1, which the loop never visits.
  const int controlled = info.numParams() - (info.loMeter >= 0 ? 1 : 0);
  for (int tag = 0; tag < info.numParams(); ++tag) {
    EXPECT_EQ(tags.count(tag), tag == info.loMeter ? 0u : 1u) << "tag " << tag;
  }
  EXPECT_EQ(tags.size(), static_cast<size_t>(controlled));
}

void expectSkinsLoadedOnceAndCoveringEveryView(const EditorLayout& layout) {
  // ASSERT, since skins[0] is read next and the background must come first.
  ASSERT_FALSE(layout.skins.empty());
  EXPECT_EQ(upper(layout.skins[0]), "BACKGROUND");
  std::set<std::string> loaded;
  // insert reports false on a repeat, so a skin listed twice, in any case, fails.
  for (const char* skin : layout.skins) EXPECT_TRUE(loaded.insert(upper(skin)).second) << skin;
  for (const ViewSpec& view : layout.views) {
    for (const char* skin : {view.skin, view.skin2}) {
      if (skin != nullptr) {
        EXPECT_TRUE(loaded.count(upper(skin))) << skin;
      }
    }
  }
}

void expectEveryKnobWithAText(const EditorLayout& layout, const EffectInfo& info) {
  const auto isParameter = [&](int index) { return index >= 0 && index < info.numParams(); };
  for (const ViewSpec& view : layout.views) {
    if (view.kind != ViewKind::Knob) continue;
    ASSERT_TRUE(isParameter(view.tag)) << "tag " << view.tag;
    const ParamSpec& row = info.parameters[static_cast<size_t>(view.tag)];
    const bool own = view.formatter != nullptr || view.dependentFormatter != nullptr;
    // A view may carry one formatter, not both.
    EXPECT_FALSE(view.formatter != nullptr && view.dependentFormatter != nullptr) << "tag " << view.tag;
    EXPECT_TRUE(own || row.text != nullptr || row.dependentText != nullptr || row.positionNames != nullptr)
        << "tag " << view.tag;
    const bool dependent = own ? view.dependentFormatter != nullptr : row.dependentText != nullptr;
    const auto& dependsOn = own ? view.dependsOn : row.dependsOn;
    // A dependent text must name a parameter as its first dependency and a plain one must not; the
    // second is either -1 or a parameter.
    EXPECT_EQ(dependent, isParameter(dependsOn[0])) << "tag " << view.tag;
    EXPECT_TRUE(dependsOn[1] == -1 || isParameter(dependsOn[1])) << "tag " << view.tag;
  }
}

void expectEverySwitchReadingItsPositions(const EditorLayout& layout, const EffectInfo& info) {
  for (const ViewSpec& view : layout.views) {
    if (view.kind != ViewKind::OnOffButton && view.kind != ViewKind::VerticalSwitch) continue;
    ASSERT_TRUE(view.tag >= 0 && view.tag < info.numParams()) << "tag " << view.tag;
    const SwitchReading& reading = info.parameters[static_cast<size_t>(view.tag)].reading;
    ASSERT_TRUE(reading.isSwitch()) << "tag " << view.tag;
    EXPECT_EQ(reading.positions, view.kind == ViewKind::OnOffButton ? 2 : view.positions) << "tag " << view.tag;
    // Each position k must survive a round trip: valueOf(k) read back through position gives k.
    for (int k = 0; k < reading.positions; ++k) {
      const float stored = reading.valueOf(k);
      EXPECT_EQ(reading.position(stored, stored), k) << "tag " << view.tag;
    }
  }
}

void expectEveryViewImageFrameOfTheViewSize(const EditorLayout& layout, const SkinSource& skins) {
  for (const ViewSpec& view : layout.views) {
    EXPECT_GE(view.rect.left, 0);
    EXPECT_GE(view.rect.top, 0);
    EXPECT_LE(view.rect.right, layout.width);
    EXPECT_LE(view.rect.bottom, layout.height);
    // These kinds cut their image into sub-images one view high.
    if (view.kind == ViewKind::VerticalSwitch || view.kind == ViewKind::MovieButton) {
      EXPECT_EQ(view.subImageHeight, view.rect.height()) << "tag " << view.tag;
    }
    for (const char* skin : {view.skin, view.skin2}) {
      if (skin == nullptr) continue;
      const SkinImage image = load(skins, skin);
      ASSERT_TRUE(image.valid()) << skin;
      const int frames = framesOf(view, image);
      ASSERT_GT(frames, 0) << skin;
      EXPECT_EQ(image.width(), view.rect.width()) << skin << " at tag " << view.tag;
      // The height must be frames times the view height: a 40-pixel knob has a 4040-pixel strip.
      EXPECT_EQ(image.height(), frames * view.rect.height()) << skin << " at tag " << view.tag;
    }
  }
}

void expectEveryControlNamed(const EditorLayout& layout, const SkinDesign& design) {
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

void expectSignedKnobsLitFromTheCentre(const EditorLayout& layout, const EffectInfo& info, const SkinSource& skins) {
  for (const ViewSpec& view : layout.views) {
    if (view.kind != ViewKind::Knob) continue;
    ASSERT_TRUE(view.tag >= 0 && view.tag < info.numParams()) << "tag " << view.tag;
    const std::string low = knobText(view, info, 0.0f);
    const std::string high = knobText(view, info, 1.0f);
    // Signed only when the ends differ yet swap into each other; "0 %" and "100 %" is not signed.
    const bool isSigned = low != high && mirrored(low) == high;
    const SkinImage strip = load(skins, view.skin);
    ASSERT_TRUE(strip.valid()) << view.skin;
    EXPECT_EQ(knobLitFromTheCentre(strip), isSigned)
        << "tag " << view.tag << " (" << low << " .. " << high << ") on " << view.skin;
  }
}

void expectCaptionsUnderTheKnobs(const EditorLayout& layout, const SkinSource& skins) {
  const SkinImage background = load(skins, "Background");
  ASSERT_TRUE(background.valid());
  for (const ViewSpec& view : layout.views) {
    if (view.kind != ViewKind::Knob) continue;
    int bright = 0;
    // The strip runs from 8 pixels left of the view to 72 right of its left edge, rows 64 to 87
    // below its top; at least four pixels brighter than 150 count as a caption.
    for (int y = view.rect.top + 64; y < view.rect.top + 88; ++y) {
      for (int x = view.rect.left - 8; x < view.rect.left + 72; ++x) {
        if (background.at(x, y).luminance() > 150) ++bright;
      }
    }
    EXPECT_GE(bright, 4) << "tag " << view.tag;
  }
}

}  // namespace hv::test
