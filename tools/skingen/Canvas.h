// Drawing helpers over cairo: owned image surfaces, shapes, and text in the
// suite's two faces with tracking and fitting.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

#include "editor/Layout.h"
#include "tools/skingen/Palette.h"

namespace hv::skingen {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A transparent ARGB image and a context on it with the suite's text settings.
struct Canvas {
  Canvas(int width, int height);
  Surface surface;
  Context context;
  cairo_t* cr() const { return context.get(); }
};

// Loads the two faces from font files, so that the output depends on those
// files alone and not on the machine's font configuration.
bool loadFonts(const std::string& regularFile, const std::string& boldFile, std::string& error);

enum class Weight { Regular, Bold };
enum class Align { Left, Centre, Right };

struct TextStyle {
  Weight weight = Weight::Bold;
  double size = 8.5;      // pixels
  double tracking = 0.0;  // extra pixels after each glyph
  double condense = 1.0;  // horizontal scale
  Colour colour = palette::kLabel;
};

double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style);
double capHeight(cairo_t* cr, const TextStyle& style);
// Narrows, then shrinks the style until the text fits maxWidth.
TextStyle fitted(cairo_t* cr, std::string_view text, TextStyle style, double maxWidth);
// x is the left edge, centre or right edge by `align`; y the baseline.
void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style, Align align);
// Centred on the point by cap height, so capitals and digits sit mid-way.
void drawTextCentred(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& style);

void setColour(cairo_t* cr, const Colour& colour);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void addStop(cairo_pattern_t* pattern, double offset, const Colour& colour);

}  // namespace hv::skingen
