// Decoded skin images for the tests: ARGB pixels read from PNG bytes.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/Resources.h"

namespace hv::test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  int luminance() const { return (r * 3 + g * 6 + b) / 10; }
};

class SkinImage {
 public:
  explicit SkinImage(platform::ResourceData data);
  // A PNG file.
  explicit SkinImage(const std::string& path);
  SkinImage(const SkinImage&) = delete;
  SkinImage& operator=(const SkinImage&) = delete;
  ~SkinImage();

  bool valid() const { return width_ > 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Colour without premultiplication.
  Rgba at(int x, int y) const;

 private:
  // Keeps a decoded surface; one that failed to decode leaves the image empty.
  void adopt(cairo_surface_t* surface);

  cairo_surface_t* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Mean luminance of a knob strip's value arc (radius 25 in its 64 x 64
// frames) around `degrees` clockwise from straight up, in one frame.
double knobArcLuminance(const SkinImage& strip, int frame, double degrees);
// Whether a knob strip lights its arc from the top centre, as a knob whose
// middle does nothing: at the middle frame neither side lit, at the first
// frame the left side, at the last the right. A plain knob lights from its
// start, so at the middle frame its left side is lit.
bool knobLitFromTheCentre(const SkinImage& strip);
// How much brighter a lit arc is than the bare track.
inline constexpr double kKnobArcLit = 20.0;

// The embedded skin of that name, decoded.
SkinImage loadSkin(const char* name);
// A skin image drawn into a file.
inline SkinImage loadSkinFile(const std::string& path) { return SkinImage(path); }

}  // namespace hv::test
