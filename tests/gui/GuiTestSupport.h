// Shared pieces of the toolkit tests: images made with cairo and handed over
// as PNG bytes (so decoding is exercised too), an offscreen frame with a
// recording editor and listener, and pixel reads of the rendered frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "CBitmap.h"
#include "CControl.h"
#include "CFrame.h"
#include "VSTGUIEditorInterface.h"

namespace guitest {

// PNG bytes of a width x height image painted by the callback.
std::vector<unsigned char> pngBytes(int width, int height,
                                    const std::function<void(cairo_t*)>& paint);
// A bitmap of one colour (0xRRGGBB, opaque).
CBitmap* solidBitmap(int width, int height, uint32_t rgb);
// A vertical strip of frames, frame k filled with red = k, green = 100, blue = 50.
CBitmap* stripBitmap(int frames, int frameWidth, int frameHeight);

// Records edits and value reports in one log, in order, as
// "begin <tag>", "end <tag>" and "value <tag> <value>".
class Recorder : public VSTGUIEditorInterface, public CControlListener {
 public:
  std::vector<std::string> log;
  std::vector<float> values;
  int32_t knobMode = kLinearMode;

  void beginEdit(int32_t tag) override;
  void endEdit(int32_t tag) override;
  void valueChanged(CControl* control) override;
  int32_t getKnobMode() const override { return knobMode; }
  int reports() const { return static_cast<int>(values.size()); }
  void clear() {
    log.clear();
    values.clear();
  }
};

// An offscreen frame of the given size with a grey background colour.
struct FrameFixture {
  explicit FrameFixture(int width = 200, int height = 150);
  ~FrameFixture();
  FrameFixture(const FrameFixture&) = delete;
  FrameFixture& operator=(const FrameFixture&) = delete;

  void press(int x, int y, CButtonState buttons = kLButton);
  void move(int x, int y, CButtonState buttons = kLButton);
  void release(int x, int y, CButtonState buttons = kLButton);
  void click(int x, int y, CButtonState buttons = kLButton);
  // Pixel 0xRRGGBB of the rendered frame (alpha dropped).
  uint32_t pixel(int x, int y);
  // Writes the rendered frame as PNG into the folder HV_GUI_TEST_PICTURES
  // names, when set, for a look at it.
  void savePng(const std::string& name);

  Recorder recorder;
  CFrame* frame;
};

}  // namespace guitest
