// The editor driver: EditorRig opens an effect's editor offscreen and drives
// it through HvEditorAccess, as the suite's host does, over either rig:
// - EditorRig<HostRig>: a deliverable through its real entry; the host
//   context records what reaches the host.
// - EditorRig<InProcessRig<Plugin>, Editor>: the effect's own class, so that
//   tests can also look at the editor's own views.
// Below it, the checks every effect's editor test makes.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "CGeometry.h"
#include "editor/ParamDisplay.h"
#include "host/HostContext.h"
#include "host/Instance.h"
#include "tests/support/Automation.h"
#include "tests/support/HostRig.h"
#include "tests/support/InProcessRig.h"
#include "tests/support/SkinImage.h"

namespace hv::test {

inline int editorWindowToken = 0;

// Input and pictures through the access table of an open editor.
class AccessDriver {
 public:
  void attach(HvEditorAccess* table) { access = table; }
  HvEditorAccess* table() const { return access; }

  void press(int x, int y, int32_t buttons = kHvLeftButton) {
    access->mouseDown(access->context, x, y, buttons);
  }
  void release(int x, int y, int32_t buttons = kHvLeftButton) {
    access->mouseUp(access->context, x, y, buttons);
  }
  void move(int x, int y, int32_t buttons = 0) { access->mouseMove(access->context, x, y, buttons); }
  void click(int x, int y, int32_t buttons = kHvLeftButton) {
    move(x, y, 0);
    press(x, y, buttons);
    release(x, y, buttons & ~kHvDoubleClick);
  }
  // A double click as a window delivers it: a click, then a press with the
  // double-click flag and its release.
  void doubleClick(int x, int y) {
    click(x, y);
    press(x, y, kHvLeftButton | kHvDoubleClick);
    release(x, y, kHvLeftButton);
  }
  void drag(int x, int y, int dx, int dy, int32_t modifiers = 0) {
    move(x, y, modifiers);
    press(x, y, kHvLeftButton | modifiers);
    move(x + dx, y + dy, kHvLeftButton | modifiers);
    release(x + dx, y + dy, kHvLeftButton | modifiers);
  }
  void wheel(int x, int y, int notches, int32_t modifiers = 0) {
    move(x, y, modifiers);
    access->wheel(access->context, x, y, notches * 120, modifiers);
  }
  int32_t key(int32_t virtualKey, int32_t character = 0, int32_t modifiers = 0) {
    return access->key(access->context, character, virtualKey, modifiers);
  }
  int width() const {
    int32_t w = 0, h = 0;
    access->getSize(access->context, &w, &h);
    return w;
  }
  int height() const {
    int32_t w = 0, h = 0;
    access->getSize(access->context, &w, &h);
    return h;
  }
  // The whole frame as 0xRRGGBB pixels (the frames are opaque).
  std::vector<uint32_t> picture() const {
    const int w = width(), h = height();
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    EXPECT_EQ(access->render(access->context, pixels.data(), w, h, w * 4), 1);
    for (uint32_t& p : pixels) p &= 0xffffffu;
    return pixels;
  }
  uint32_t pixel(int x, int y) const { return picture()[static_cast<size_t>(y * width() + x)]; }
  // Writes the frame as PNG into the folder HV_EDITOR_TEST_PICTURES names,
  // when set, for a look at it.
  void savePicture(const std::string& name) const {
    const char* folder = std::getenv("HV_EDITOR_TEST_PICTURES");
    if (folder == nullptr) return;
    const int w = width(), h = height();
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    access->render(access->context, pixels.data(), w, h, w * 4);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_surface_write_to_png(surface, (std::string(folder) + "/" + name + ".png").c_str());
    cairo_surface_destroy(surface);
  }
  // The pixels of one rectangle, row by row.
  std::vector<uint32_t> area(const CRect& r) const {
    const std::vector<uint32_t> all = picture();
    std::vector<uint32_t> part;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) part.push_back(all[static_cast<size_t>(y * width() + x)]);
    return part;
  }

 private:
  HvEditorAccess* access = nullptr;
};

// `Rig` (HostRig or InProcessRig<Plugin>) with its editor; made as the rig
// is made. `Editor` names the editor's class where the rig builds the
// effect in this process.
template <typename Rig, typename Editor = void>
class EditorRig : public Rig, public AccessDriver {
  static constexpr bool kThroughTheEntry = std::is_same_v<Rig, HostRig>;

 public:
  using Rig::Rig;
  ~EditorRig() {
    if (editorOpen) close();
  }

  // `firstIdle`: one idle right away, as a host does.
  void open(bool firstIdle = true) {
    if constexpr (kThroughTheEntry) {
      ASSERT_TRUE(this->plugin->openEditor(&editorWindowToken));
      editorOpen = true;
      attach(this->plugin->editorAccess());
    } else {
      ASSERT_EQ(this->dispatch(effEditOpen, 0, 0, &editorWindowToken), 1);
      editorOpen = true;
      attach(reinterpret_cast<HvEditorAccess*>(this->dispatch(effVendorSpecific, kHvEditorAccessMagic)));
    }
    ASSERT_NE(table(), nullptr);
    if (firstIdle) idle();
    this->context().clearRecords();
  }
  void close() {
    if constexpr (kThroughTheEntry) {
      this->plugin->closeEditor();
    } else {
      this->dispatch(effEditClose);
    }
    editorOpen = false;
    attach(nullptr);
  }
  void idle(int times = 1) {
    for (int i = 0; i < times; ++i) {
      if constexpr (kThroughTheEntry) {
        this->plugin->editorIdle();
      } else {
        this->dispatch(effEditIdle);
      }
    }
  }
  std::vector<host::CallbackRecord> automation() const { return this->context().automationRecords(); }

  // The effect's own editor and its views, in this process.
  Editor* editor() const
    requires(!std::is_void_v<Editor>)
  {
    return static_cast<Editor*>(this->plugin->getEditor());
  }
  // The text of the value pop-up of the control with this tag.
  std::string popupText(int tag)
    requires(!std::is_void_v<Editor>)
  {
    char text[CParamDisplay::kTextCapacity];
    editor()->getDisplay(tag)->getDisplayText(text);
    return text;
  }
  // The window's size before it opens, then once open.
  void expectWindow(int width, int height)
    requires(!std::is_void_v<Editor>)
  {
    ERect* rect = nullptr;
    ASSERT_EQ(this->dispatch(effEditGetRect, 0, 0, &rect), 1);
    EXPECT_EQ(rect->right, width);
    EXPECT_EQ(rect->bottom, height);
    open();
    EXPECT_EQ(this->width(), width);
    EXPECT_EQ(this->height(), height);
  }

 private:
  bool editorOpen = false;
};

inline bool nearColour(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 255u) - static_cast<int>((b >> shift) & 255u);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

// Through the real entry: the deliverable's own skin fills its window at every
// scale given, the window `width` by `height` at scale 1. At scale 1 most of
// the picture (all but the controls over it) is the "Background" image from
// `skins`, pixel for pixel; at every scale the picture is that of scale 1
// stretched (each point near the point of scale 1 it comes from).
inline void expectOpensAtScales(const std::string& path, const std::string& skins, int width, int height,
                                std::initializer_list<const char*> scales) {
  const SkinImage background = loadSkinFile(skins + "/BACKGROUND.png");
  ASSERT_EQ(background.width(), width) << skins;
  ASSERT_EQ(background.height(), height) << skins;
  std::vector<uint32_t> unscaled;
  {
    EditorRig<HostRig> rig(path, {.settingsFile = "scalingFactor=1\r\n"});
    ASSERT_TRUE(rig.plugin) << path;
    rig.open();
    ASSERT_EQ(rig.width(), width);
    ASSERT_EQ(rig.height(), height);
    unscaled = rig.picture();
    size_t same = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Rgba skin = background.at(x, y);
        const uint32_t rgb = static_cast<uint32_t>(skin.r << 16 | skin.g << 8 | skin.b);
        same += unscaled[static_cast<size_t>(y * width + x)] == rgb;
      }
    EXPECT_GT(same, unscaled.size() / 2) << path << ": the background is not the skin";
  }
  for (const char* scale : scales) {
    EditorRig<HostRig> rig(path, {.settingsFile = std::string("scalingFactor=") + scale + "\r\n"});
    ASSERT_TRUE(rig.plugin) << path;
    rig.open();
    const double s = std::stod(scale);
    const int w = static_cast<int>(width * s), h = static_cast<int>(height * s);
    ASSERT_EQ(rig.width(), w) << path << " " << scale;
    ASSERT_EQ(rig.height(), h) << path << " " << scale;
    const std::vector<uint32_t> picture = rig.picture();
    size_t points = 0, near = 0;
    for (int y = 3; y < h; y += 7)
      for (int x = 3; x < w; x += 7) {
        const int ux = std::min(width - 1, static_cast<int>(x / s)), uy = std::min(height - 1, static_cast<int>(y / s));
        ++points;
        near += nearColour(picture[static_cast<size_t>(y * w + x)], unscaled[static_cast<size_t>(uy * width + ux)], 12);
      }
    // Interpolation softens edges and the brushed grain: 9 in 10 points stay close.
    EXPECT_GT(near, points * 85 / 100) << path << " at " << scale << ": not the skin stretched to the window";
  }
}

// A vertical drag of `dy` pixels on the knob at `at` sets parameter `index`
// to `value` and reaches the host as one begin, set and end.
inline void expectDragAutomates(EditorRig<HostRig>& rig, CPoint at, int dy, int index, float value) {
  rig.drag(static_cast<int>(at.h), static_cast<int>(at.v), 0, dy);
  EXPECT_FLOAT_EQ(rig.plugin->getParameter(index), value);
  const std::vector<host::CallbackRecord> records{
      {audioMasterBeginEdit, index, 0, 0.0f}, {audioMasterAutomate, index, 0, value}, {audioMasterEndEdit, index, 0, 0.0f}};
  EXPECT_EQ(describe(rig.automation()), describe(records));
}

// The pop-up of `knob` (at `value`) reads the switch `toggle` as the
// editor shows it: `onText` while it is on, `offText` after a click on it
// at `at` (which reaches the host), and `onText` again after the host's own
// change to 0.3 (automation or a preset's refresh).
template <typename Rig>
void expectPopUpFollowsTheSwitch(Rig& rig, int knob, float value, int toggle, CPoint at, const char* onText,
                                 const char* offText) {
  rig.plugin->setParameter(toggle, 1.0f);
  rig.plugin->setParameter(knob, value);
  rig.open();
  EXPECT_GT(rig.editor()->shownValue(toggle), 0.0f);  // what the pop-up reads
  EXPECT_EQ(rig.popupText(knob), onText);
  rig.click(static_cast<int>(at.h), static_cast<int>(at.v));
  EXPECT_EQ(rig.plugin->getParameter(toggle), 0.0f);
  const std::vector<host::CallbackRecord> records{{audioMasterBeginEdit, toggle, 0, 0.0f},
                                                  {audioMasterAutomate, toggle, 0, 0.0f},
                                                  {audioMasterEndEdit, toggle, 0, 0.0f}};
  EXPECT_EQ(describe(rig.automation()), describe(records));
  rig.idle();
  EXPECT_EQ(rig.popupText(knob), offText);
  EXPECT_EQ(rig.editor()->shownValue(toggle), 0.0f);
  rig.plugin->setParameter(toggle, 0.3f);
  rig.idle();
  EXPECT_EQ(rig.popupText(knob), onText);
}

// The threshold's pop-up reads the range that parameter `lowRange` selects.
template <typename Rig>
void expectThresholdPopUpFollowsTheLowRange(Rig& rig, int threshold, int lowRange, CPoint lowRangeSwitch) {
  expectPopUpFollowsTheSwitch(rig, threshold, 0.0f, lowRange, lowRangeSwitch, "-80.0 dB", "-40.0 dB");
}

// The pop-up of `knob` reads the on/off switch `toggle` (off when the test
// starts, the editor open): `offText`, then `onText` after a click on the
// switch at `at`, and `offText` again after the host turns it off.
template <typename Rig>
void expectPopUpFollowsSwitch(Rig& rig, int knob, int toggle, CPoint at, const char* offText, const char* onText) {
  EXPECT_EQ(rig.popupText(knob), offText);
  rig.click(static_cast<int>(at.h), static_cast<int>(at.v));
  EXPECT_EQ(rig.plugin->getParameter(toggle), 1.0f);
  rig.idle();
  EXPECT_EQ(rig.popupText(knob), onText);
  rig.plugin->setParameter(toggle, 0.0f);
  rig.idle();
  EXPECT_EQ(rig.popupText(knob), offText);
}

// The level meters' values as shown, to compare with after a change.
template <typename Meters>
std::vector<float> shownValues(const Meters& meters) {
  std::vector<float> values;
  for (auto* meter : meters) values.push_back(meter->getShownValue());
  return values;
}

// A sine at -6 dBFS on the left and at -18 dBFS on the right through an
// effect at rest (its output is its input, at most delayed): each level
// meter shows its own channel, input left, input right, output left, output
// right in that order, so that swapped routing shows.
template <typename Rig>
void expectLevelMetersFollowTheirChannels(Rig& rig, float hz = 1000.0f) {
  std::vector<float> left(8192), right(8192);
  for (size_t i = 0; i < left.size(); ++i) {
    left[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(i) / 44100.0));
    right[i] = 0.25f * left[i];
  }
  rig.run(left, right);
  rig.idle();
  const auto& meters = rig.editor()->getLevelMeters();
  ASSERT_EQ(meters.size(), 4u);
  const float leftValue = (48.0f - 6.0206f) / 48.0f;  // one LED per dB
  const float rightValue = (48.0f - 18.0618f) / 48.0f;
  const float expected[] = {leftValue, rightValue, leftValue, rightValue};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(meters[i]->getShownValue(), expected[i], 2e-3f) << "meter " << i;
}

// The same levels on the 2 dB scale as `normal` on the 1 dB scale: half as
// many dark LEDs.
template <typename Meters>
void expectHalfTheDarkLeds(const Meters& meters, const std::vector<float>& normal, float tolerance = 1e-5f) {
  ASSERT_EQ(meters.size(), normal.size());
  for (size_t i = 0; i < meters.size(); ++i)
    EXPECT_NEAR(1.0f - meters[i]->getShownValue(), (1.0f - normal[i]) * 0.5f, tolerance) << i;
}

}  // namespace hv::test
