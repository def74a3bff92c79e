#include "tools/skingen/Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace hv::skingen {
namespace {

struct Faces {
  FT_Library library = nullptr;
  cairo_font_face_t* regular = nullptr;
  cairo_font_face_t* bold = nullptr;
};

Faces& faces() {
  static Faces instance;
  return instance;
}

cairo_font_face_t* loadFace(FT_Library library, const std::string& file, std::string& error) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
    error = "cannot load font " + file;
    return nullptr;
  }
  // The face lives as long as the program; cairo keeps its own reference.
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}

void selectFont(cairo_t* cr, const TextStyle& style) {
  cairo_set_font_face(cr, style.weight == Weight::Bold ? faces().bold : faces().regular);
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, style.size * style.condense, style.size);
  cairo_set_font_matrix(cr, &matrix);
}

// Returns no glyphs and a width of 0 when cairo cannot convert the text. Glyph i moves right by i
// × tracking, so five glyphs at tracking 1.1 end 4.4 px further right. The width is the advance
// over the shifted glyphs, so it includes that spread.
std::vector<cairo_glyph_t> layoutGlyphs(cairo_t* cr, std::string_view text, double x, double y,
                                        const TextStyle& style, double& width) {
  selectFont(cr, style);
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  const std::string copy(text);
  std::vector<cairo_glyph_t> result;
  width = 0.0;
  if (cairo_scaled_font_text_to_glyphs(font, x, y, copy.c_str(), static_cast<int>(copy.size()), &glyphs,
                                       &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
    return result;
  }
  result.assign(glyphs, glyphs + count);
  cairo_glyph_free(glyphs);
  for (size_t i = 0; i < result.size(); ++i) result[i].x += style.tracking * static_cast<double>(i);
  cairo_text_extents_t extents;
  cairo_scaled_font_glyph_extents(font, result.data(), static_cast<int>(result.size()), &extents);
  width = extents.x_advance;
  return result;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), context(cairo_create(surface.get())) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr(), options);
  cairo_font_options_destroy(options);
}

bool loadFonts(const std::string& regularFile, const std::string& boldFile, std::string& error) {
  Faces& f = faces();
  // The FreeType library starts only once; a second call reuses it and replaces both faces.
  if (f.library == nullptr && FT_Init_FreeType(&f.library) != 0) {
    error = "cannot start FreeType";
    return false;
  }
  f.regular = loadFace(f.library, regularFile, error);
  // Bold is tried only after regular loads, so `error` holds the message of the first failure.
  f.bold = f.regular ? loadFace(f.library, boldFile, error) : nullptr;
  return f.regular != nullptr && f.bold != nullptr;
}

double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
  double width = 0.0;
  // Lays out at the origin only to read the width; the glyphs are discarded.
  layoutGlyphs(cr, text, 0.0, 0.0, style, width);
  return width;
}

double capHeight(cairo_t* cr, const TextStyle& style) {
  selectFont(cr, style);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "H", &extents);
  // y_bearing of "H" is negative above the baseline, so its negation is the capital height in
  // pixels.
  return -extents.y_bearing;
}

TextStyle fitted(cairo_t* cr, std::string_view text, TextStyle style, double maxWidth) {
  // Each step changes one thing. Tracking halves while above 0.2: kCaptionStyle goes 0.7 → 0.35 →
  // 0.175. Then condense drops by 0.04 while above 0.82. After that the size shrinks by 6%. After
  // 12 steps the style is returned even if the text is still too wide.
  for (int step = 0; step < 12 && textWidth(cr, text, style) > maxWidth; ++step) {
    if (style.tracking > 0.2) {
      style.tracking *= 0.5;
    } else if (style.condense > 0.82) {
      style.condense -= 0.04;
    } else {
      style.size *= 0.94;
    }
  }
  return style;
}

void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style, Align align) {
  double width = 0.0;
  // Draws in two passes: first measures, then lays out again at the left edge the alignment needs.
  // Centre moves left by half the width, Right by the whole width.
  layoutGlyphs(cr, text, 0.0, 0.0, style, width);
  double left = x;
  if (align == Align::Centre) left = x - width / 2.0;
  if (align == Align::Right) left = x - width;
  std::vector<cairo_glyph_t> glyphs = layoutGlyphs(cr, text, left, y, style, width);
  setColour(cr, style.colour);
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

void drawTextCentred(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& style) {
  drawText(cr, text, cx, cy + capHeight(cr, style) / 2.0, style, Align::Centre);
}

void setColour(cairo_t* cr, const Colour& colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is capped at half the shorter side, so a 7 px wide slot with radius 3 keeps its
  // shape and narrow boxes become pills.
  const double r = std::min({radius, w / 2.0, h / 2.0});
  const double pi = 3.14159265358979323846;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2.0, 0.0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0.0, pi / 2.0);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2.0, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 1.5 * pi);
  cairo_close_path(cr);
}

void addStop(cairo_pattern_t* pattern, double offset, const Colour& colour) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

}  // namespace hv::skingen
