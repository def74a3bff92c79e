// Drawing with GDI+ into an offscreen 32-bit premultiplied ARGB buffer of our own.
#include <memory>
#include <vector>

#include "../CDrawContext.h"
#include "Gdiplus.h"
#include "GdiplusImage.h"

namespace hv::gui {

namespace {

Gdiplus::Color toColor(const CColor& color) {
  return Gdiplus::Color(color.alpha, color.red, color.green, color.blue);
}

// Moves an integer point to the centre of its pixel, so (3,4) becomes (3.5,4.5); a one-pixel line
// then covers one pixel column instead of two halves.
Gdiplus::PointF pixelCentre(const CPoint& point) {
  return Gdiplus::PointF(static_cast<Gdiplus::REAL>(point.h) + 0.5f,
                         static_cast<Gdiplus::REAL>(point.v) + 0.5f);
}

// Offscreen draw context. A GDI+ Graphics draws into a Bitmap that wraps pixelData directly, so
// pixels hands out that same memory after a flush. Each draw call builds its pen, brush or font
// from the current colours, line width and font, and drops it when done.
class GdiplusContext : public COffscreenContext {
 public:
  GdiplusContext(int w, int h)
      : width(w), height(h), pixelData(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {
    // The stride of w*4 packs rows, and the bitmap writes into pixelData rather than its own
    // memory, so pixelData must outlive it.
    surface = std::make_unique<Gdiplus::Bitmap>(w, h, w * 4, PixelFormat32bppPARGB,
                                                reinterpret_cast<BYTE*>(pixelData.data()));
    graphics = std::make_unique<Gdiplus::Graphics>(surface.get());
    // Pixel centres at .5 as in the cairo backend: fills of whole rectangles
    // cover whole pixels, images are copied 1:1.
    graphics->SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics->SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    graphics->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    setClipRect(surfaceRect());
  }
  // The Graphics goes before the Bitmap it draws into, and both go before pixelData and gdiplus.
  ~GdiplusContext() override {
    graphics.reset();
    surface.reset();
  }
  GdiplusContext(const GdiplusContext&) = delete;
  GdiplusContext& operator=(const GdiplusContext&) = delete;

  // Checked by createOffscreenContext: GDI+ startup and the creation of both objects must have
  // succeeded.
  bool valid() const {
    return gdiplus.running() && surface->GetLastStatus() == Gdiplus::Ok &&
           graphics->GetLastStatus() == Gdiplus::Ok;
  }

  CRect surfaceRect() const override { return CRect(0, 0, width, height); }

  void setClipRect(const CRect& rect) override {
    clipRect = rect;
    clipRect.bound(surfaceRect());
    // Replaces any earlier clip instead of intersecting with it.
    graphics->SetClip(Gdiplus::Rect(clipRect.left, clipRect.top, clipRect.width(),
                                    clipRect.height()),
                      Gdiplus::CombineModeReplace);
  }

  void drawLine(const CPoint& from, const CPoint& to) override {
    CPoint points[] = {from, to};
    drawLines(points, 2);
  }

  void drawLines(const CPoint* points, int32_t count) override {
    if (count < 2) return;
    std::vector<Gdiplus::PointF> path = centres(points, count);
    Gdiplus::Pen pen = makePen();
    // Antialiasing is on only for these lines and is turned off after, so rectangle fills keep
    // hard edges.
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics->DrawLines(&pen, path.data(), count);
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeNone);
  }

  void drawPolygon(const CPoint* points, int32_t count, CDrawStyle style) override {
    if (count < 3) return;
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    if (style != kDrawStroked) {
      std::vector<Gdiplus::PointF> corners;
      // Fill corners stay on whole coordinates, the pixel edges, while the outline below uses
      // pixel centres.
      for (int32_t i = 0; i < count; ++i)
        corners.emplace_back(static_cast<Gdiplus::REAL>(points[i].h),
                             static_cast<Gdiplus::REAL>(points[i].v));
      Gdiplus::SolidBrush brush(toColor(fillColor));
      graphics->FillPolygon(&brush, corners.data(), count);
    }
    if (style != kDrawFilled) {
      std::vector<Gdiplus::PointF> path = centres(points, count);
      Gdiplus::Pen pen = makePen();
      graphics->DrawPolygon(&pen, path.data(), count);
    }
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeNone);
  }

  void drawRect(const CRect& rect, CDrawStyle style) override {
    if (rect.isEmpty()) return;
    if (style != kDrawStroked) {
      Gdiplus::SolidBrush brush(toColor(fillColor));
      // The integer overload fills whole pixels, as the pixel offset mode set in the constructor
      // provides.
      graphics->FillRectangle(&brush, rect.left, rect.top, rect.width(), rect.height());
    }
    if (style != kDrawFilled) {
      // The outline is inset by half the line width so it stays inside rect; width 2 on
      // (0,0,10,10) draws at (1,1) with size 8x8.
      auto inset = static_cast<Gdiplus::REAL>(lineWidth) / 2.0f;
      Gdiplus::Pen pen = makePen();
      graphics->DrawRectangle(&pen, static_cast<Gdiplus::REAL>(rect.left) + inset,
                              static_cast<Gdiplus::REAL>(rect.top) + inset,
                              static_cast<Gdiplus::REAL>(rect.width()) - 2 * inset,
                              static_cast<Gdiplus::REAL>(rect.height()) - 2 * inset);
    }
  }

  void drawString(const char* text, const CRect& rect, CHoriTxtAlign align) override {
    std::wstring wide = widen(text);
    // Empty text or an empty rectangle draws nothing.
    if (wide.empty() || rect.isEmpty()) return;
    FontHolder holder(*font);
    // Typographic layout (no padding) as getStringWidth measures it; clipped to rect.
    Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
    format.SetAlignment(align == kLeftText     ? Gdiplus::StringAlignmentNear
                        : align == kRightText ? Gdiplus::StringAlignmentFar
                                              : Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // A single line with no wrapping and only whole lines; glyphs may overhang the layout box, and
    // the clip rectangle still bounds them.
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsLineLimit |
                          Gdiplus::StringFormatFlagsNoFitBlackBox);
    format.SetTrimming(Gdiplus::StringTrimmingNone);
    Gdiplus::SolidBrush brush(toColor(fontColor));
    Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(rect.left),
                          static_cast<Gdiplus::REAL>(rect.top),
                          static_cast<Gdiplus::REAL>(rect.width()),
                          static_cast<Gdiplus::REAL>(rect.height()));
    graphics->DrawString(wide.c_str(), static_cast<INT>(wide.size()), holder.get(), layout,
                         &format, &brush);
  }

  int32_t getStringWidth(const char* text) override {
    std::wstring wide = widen(text);
    if (wide.empty()) return 0;
    FontHolder holder(*font);
    Gdiplus::RectF bounds;
    graphics->MeasureString(wide.c_str(), static_cast<INT>(wide.size()), holder.get(),
                            Gdiplus::PointF(0.0f, 0.0f), Gdiplus::StringFormat::GenericTypographic(),
                            &bounds);
    // Rounds almost always up to whole pixels: 37.2 gives 38, while 37.0 stays 37.
    return static_cast<int32_t>(bounds.Width + 0.999f);
  }

  void drawImage(const PlatformImage& image, const CRect& dest, const CPoint& source,
                 uint8_t alpha) override {
    // The image must be a GdiplusImage; the static_cast checks nothing.
    Gdiplus::Bitmap* bitmap = static_cast<const GdiplusImage&>(image).bitmap();
    Gdiplus::Rect target(dest.left, dest.top, dest.width(), dest.height());
    if (alpha == 255) {
      // Copies a dest-sized block starting at source in the image, 1:1 with no scaling.
      graphics->DrawImage(bitmap, target, source.h, source.v, dest.width(), dest.height(),
                          Gdiplus::UnitPixel);
      return;
    }
    // Only the alpha row differs from identity: colour channels pass through, and alpha is
    // multiplied by alpha/255, so 128 draws at about half opacity.
    Gdiplus::ColorMatrix matrix = {{{1, 0, 0, 0, 0},
                                    {0, 1, 0, 0, 0},
                                    {0, 0, 1, 0, 0},
                                    {0, 0, 0, static_cast<Gdiplus::REAL>(alpha) / 255.0f, 0},
                                    {0, 0, 0, 0, 1}}};
    Gdiplus::ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix);
    graphics->DrawImage(bitmap, target, source.h, source.v, dest.width(), dest.height(),
                        Gdiplus::UnitPixel, &attributes);
  }

  const uint32_t* pixels() override {
    // A synchronous flush makes sure all queued drawing has reached pixelData before the caller
    // reads it.
    graphics->Flush(Gdiplus::FlushIntentionSync);
    return pixelData.data();
  }
  int32_t stride() const override { return width * 4; }

 private:
  // A GDI+ font for one text, from the font description. A missing family
  // falls back to a common sans-serif one ("Arial" is not everywhere, e.g.
  // under wine), so that text never silently disappears.
  class FontHolder {
   public:
    // Bold, italic and underline map one to one; a size of zero or less falls back to 12 pixels.
    explicit FontHolder(const CFontDesc& desc) {
      INT style = Gdiplus::FontStyleRegular;
      if ((desc.getStyle() & kBoldFace) != 0) style |= Gdiplus::FontStyleBold;
      if ((desc.getStyle() & kItalicFace) != 0) style |= Gdiplus::FontStyleItalic;
      if ((desc.getStyle() & kUnderlineFace) != 0) style |= Gdiplus::FontStyleUnderline;
      auto size = static_cast<Gdiplus::REAL>(desc.getSize() > 0 ? desc.getSize() : 12);
      std::wstring requested = widen(desc.getName());
      // The requested family comes first, then the listed ones in order; the first available
      // family whose font builds wins.
      for (const wchar_t* name : {requested.c_str(), L"Arial", L"Liberation Sans", L"DejaVu Sans",
                                  L"Tahoma", L"Microsoft Sans Serif"}) {
        Gdiplus::FontFamily family(name);
        if (family.GetLastStatus() != Gdiplus::Ok || !family.IsAvailable()) continue;
        font = std::make_unique<Gdiplus::Font>(&family, size, style, Gdiplus::UnitPixel);
        if (font->GetLastStatus() == Gdiplus::Ok) return;
      }
      // Last resort when no listed family is usable.
      font = std::make_unique<Gdiplus::Font>(Gdiplus::FontFamily::GenericSansSerif(), size, style,
                                             Gdiplus::UnitPixel);
    }
    const Gdiplus::Font* get() const { return font.get(); }

   private:
    std::unique_ptr<Gdiplus::Font> font;
  };

  Gdiplus::Pen makePen() const {
    return Gdiplus::Pen(toColor(frameColor), static_cast<Gdiplus::REAL>(lineWidth));
  }

  static std::vector<Gdiplus::PointF> centres(const CPoint* points, int32_t count) {
    std::vector<Gdiplus::PointF> result;
    result.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) result.push_back(pixelCentre(points[i]));
    return result;
  }

  GdiplusUse gdiplus;  // outlives every GDI+ object below
  int width;
  int height;
  // Premultiplied ARGB, one word per pixel, rows top-down and width words long; both the bitmap
  // and pixels read this memory.
  std::vector<uint32_t> pixelData;
  std::unique_ptr<Gdiplus::Bitmap> surface;
  std::unique_ptr<Gdiplus::Graphics> graphics;
};

}  // namespace

std::unique_ptr<COffscreenContext> createOffscreenContext(int width, int height) {
  // A size below 1 gives no context, and so does a failed GDI+ setup, rather than a context that
  // cannot draw.
  if (width < 1 || height < 1) return nullptr;
  auto context = std::make_unique<GdiplusContext>(width, height);
  if (!context->valid()) return nullptr;
  return context;
}

}  // namespace hv::gui
