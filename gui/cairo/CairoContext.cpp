// Drawing with cairo into an offscreen ARGB32 surface over our own pixels.
#include <cairo.h>

#include <algorithm>
#include <vector>

#include "../CDrawContext.h"
#include "CairoImage.h"

namespace hv::gui {

namespace {

// Converts 0..255 channels to cairo's 0..1 range.
void setSource(cairo_t* cr, const CColor& color) {
  cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                        color.alpha / 255.0);
}

// A cairo ARGB32 surface over a pixel vector the context owns. Drawing goes through cr, and
// pixels() hands out that same vector after a flush.
class CairoContext : public COffscreenContext {
 public:
  CairoContext(int w, int h)
      : width(w),
        height(h),
        rowBytes(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)),
        pixelData(static_cast<size_t>(rowBytes) * static_cast<size_t>(h) / sizeof(uint32_t), 0) {
    surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixelData.data()),
                                                  CAIRO_FORMAT_ARGB32, w, h, rowBytes);
    cr = cairo_create(surface);
    // Starts with the whole surface as the clip.
    setClipRect(surfaceRect());
  }
  ~CairoContext() override {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  CairoContext(const CairoContext&) = delete;
  CairoContext& operator=(const CairoContext&) = delete;

  CRect surfaceRect() const override { return CRect(0, 0, width, height); }

  void setClipRect(const CRect& rect) override {
    clipRect = rect;
    // The clip is bounded to the surface. Cairo's clip is reset first, so a new clip can widen as
    // well as narrow.
    clipRect.bound(surfaceRect());
    cairo_reset_clip(cr);
    cairo_rectangle(cr, clipRect.left, clipRect.top, clipRect.width(), clipRect.height());
    cairo_clip(cr);
  }

  void drawLine(const CPoint& from, const CPoint& to) override {
    CPoint points[] = {from, to};
    drawLines(points, 2);
  }

  void drawLines(const CPoint* points, int32_t count) override {
    if (count < 2) return;
    tracePath(points, count, false);
    stroke();
  }

  void drawPolygon(const CPoint* points, int32_t count, CDrawStyle style) override {
    if (count < 3) return;
    // Fill and stroke both run unless the style names only the other. The fill uses the exact
    // points, and the stroke uses half-pixel offsets.
    if (style != kDrawStroked) {
      cairo_new_path(cr);
      for (int32_t i = 0; i < count; ++i) cairo_line_to(cr, points[i].h, points[i].v);
      cairo_close_path(cr);
      setSource(cr, fillColor);
      cairo_fill(cr);
    }
    if (style != kDrawFilled) {
      tracePath(points, count, true);
      stroke();
    }
  }

  void drawRect(const CRect& rect, CDrawStyle style) override {
    if (rect.isEmpty()) return;
    if (style != kDrawStroked) {
      cairo_rectangle(cr, rect.left, rect.top, rect.width(), rect.height());
      setSource(cr, fillColor);
      cairo_fill(cr);
    }
    if (style != kDrawFilled) {
      // The stroke is inset by half the line width so it stays inside rect. A 1-pixel frame on
      // 0..10 is traced from 0.5 to 9.5.
      double inset = lineWidth / 2.0;
      cairo_rectangle(cr, rect.left + inset, rect.top + inset, rect.width() - 2 * inset,
                      rect.height() - 2 * inset);
      cairo_set_line_width(cr, lineWidth);
      setSource(cr, frameColor);
      cairo_stroke(cr);
    }
  }

  void drawString(const char* text, const CRect& rect, CHoriTxtAlign align) override {
    if (text == nullptr || text[0] == 0 || rect.isEmpty()) return;
    // save and restore undo the temporary text clip, font and source, so later drawing is
    // unaffected.
    cairo_save(cr);
    cairo_rectangle(cr, rect.left, rect.top, rect.width(), rect.height());
    cairo_clip(cr);
    selectFont();
    cairo_font_extents_t fontExtents;
    cairo_font_extents(cr, &fontExtents);
    cairo_text_extents_t textExtents;
    cairo_text_extents(cr, text, &textExtents);
    double x = rect.left;
    if (align == kCenterText)
      x = rect.left + (rect.width() - textExtents.x_advance) / 2.0;
    else if (align == kRightText)
      x = rect.right - textExtents.x_advance;
    // The font's ascent-plus-descent box is centred in rect. With rect 20 high, ascent 10 and
    // descent 3, the baseline is y = top + 3.5 + 10.
    double y = rect.top + (rect.height() - (fontExtents.ascent + fontExtents.descent)) / 2.0 +
               fontExtents.ascent;
    cairo_move_to(cr, x, y);
    setSource(cr, fontColor);
    cairo_show_text(cr, text);
    // The underline runs 1.5 pixels below the baseline across the text's advance.
    if ((font->getStyle() & kUnderlineFace) != 0) {
      cairo_set_line_width(cr, 1.0);
      cairo_move_to(cr, x, y + 1.5);
      cairo_rel_line_to(cr, textExtents.x_advance, 0);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }

  int32_t getStringWidth(const char* text) override {
    if (text == nullptr || text[0] == 0) return 0;
    cairo_save(cr);
    selectFont();
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_restore(cr);
    // Rounds up unless the fraction is below 0.001: an advance of 57.2 gives 58, and 57.0 stays
    // 57.
    return static_cast<int32_t>(extents.x_advance + 0.999);
  }

  void drawImage(const PlatformImage& image, const CRect& dest, const CPoint& source,
                 uint8_t alpha) override {
    // Only the cairo backend is linked, so every image reaching here is a CairoImage.
    const auto& cairoImage = static_cast<const CairoImage&>(image);
    cairo_save(cr);
    cairo_rectangle(cr, dest.left, dest.top, dest.width(), dest.height());
    cairo_clip(cr);
    // The image is offset so that its pixel at source lands on dest's top-left. Nearest filtering
    // keeps fractional placement from blurring.
    cairo_set_source_surface(cr, cairoImage.surface(), dest.left - source.h, dest.top - source.v);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    if (alpha == 255)
      cairo_paint(cr);
    else
      cairo_paint_with_alpha(cr, alpha / 255.0);
    cairo_restore(cr);
  }

  const uint32_t* pixels() override {
    // The flush writes cairo's pending drawing into the buffer before the caller reads it.
    cairo_surface_flush(surface);
    return pixelData.data();
  }
  int32_t stride() const override { return rowBytes; }

 private:
  void selectFont() {
    int32_t style = font->getStyle();
    cairo_select_font_face(cr, font->getName(),
                           (style & kItalicFace) != 0 ? CAIRO_FONT_SLANT_ITALIC
                                                      : CAIRO_FONT_SLANT_NORMAL,
                           (style & kBoldFace) != 0 ? CAIRO_FONT_WEIGHT_BOLD
                                                    : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font->getSize());
  }

  // Strokes run through pixel centres so that 1-pixel lines are crisp.
  void tracePath(const CPoint* points, int32_t count, bool closed) {
    cairo_new_path(cr);
    for (int32_t i = 0; i < count; ++i) cairo_line_to(cr, points[i].h + 0.5, points[i].v + 0.5);
    if (closed) cairo_close_path(cr);
  }

  void stroke() {
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    setSource(cr, frameColor);
    cairo_stroke(cr);
  }

  int width;
  int height;
  int rowBytes;
  std::vector<uint32_t> pixelData;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};

}  // namespace

std::unique_ptr<COffscreenContext> createOffscreenContext(int width, int height) {
  // A size below 1 gives null instead of a surface.
  if (width < 1 || height < 1) return nullptr;
  return std::make_unique<CairoContext>(width, height);
}

}  // namespace hv::gui
