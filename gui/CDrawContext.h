// The drawing API that views use. Colours, font and line width are state of
// the context; every operation draws in frame pixels, inside the clip
// rectangle. Strokes cover whole pixels: a 1-pixel frame of (0, 0, 10, 10)
// lights the outermost ring of that rectangle's pixels.
#pragma once

#include <cstdint>

#include "CColor.h"
#include "CEvents.h"
#include "CFontDesc.h"
#include "CGeometry.h"
#include "Platform.h"

enum CDrawStyle : int32_t {
  kDrawStroked = 0,
  kDrawFilled,
  kDrawFilledAndStroked,
};

class CDrawContext {
 public:
  CDrawContext(const CDrawContext&) = delete;
  CDrawContext& operator=(const CDrawContext&) = delete;
  virtual ~CDrawContext() = default;

  void setFillColor(const CColor& color) { fillColor = color; }
  void setFrameColor(const CColor& color) { frameColor = color; }
  void setFontColor(const CColor& color) { fontColor = color; }
  const CColor& getFillColor() const { return fillColor; }
  const CColor& getFrameColor() const { return frameColor; }
  const CColor& getFontColor() const { return fontColor; }
  // Null selects kNormalFont. The context does not keep a reference.
  void setFont(const CFontDesc* newFont) { font = newFont != nullptr ? newFont : kNormalFont; }
  const CFontDesc* getFont() const { return font; }
  void setLineWidth(int32_t width) { lineWidth = width > 0 ? width : 1; }
  int32_t getLineWidth() const { return lineWidth; }

  // Replaces the clip rectangle (cut to the surface).
  virtual void setClipRect(const CRect& rect) = 0;
  const CRect& getClipRect() const { return clipRect; }
  void resetClipRect() { setClipRect(surfaceRect()); }
  virtual CRect surfaceRect() const = 0;

  virtual void drawLine(const CPoint& from, const CPoint& to) = 0;
  // Open line through the points, in the frame colour.
  virtual void drawLines(const CPoint* points, int32_t count) = 0;
  virtual void drawPolygon(const CPoint* points, int32_t count,
                           CDrawStyle style = kDrawStroked) = 0;
  virtual void drawRect(const CRect& rect, CDrawStyle style = kDrawStroked) = 0;
  void fillRect(const CRect& rect) { drawRect(rect, kDrawFilled); }
  // One line of UTF-8 text in the font colour, vertically centred in rect,
  // aligned horizontally as asked, clipped to rect.
  virtual void drawString(const char* text, const CRect& rect,
                          CHoriTxtAlign align = kCenterText) = 0;
  virtual int32_t getStringWidth(const char* text) = 0;

  // Image pixels starting at source, as large as dest, with the given opacity.
  // Callers keep the source part inside the image (CBitmap::draw does).
  virtual void drawImage(const hv::gui::PlatformImage& image, const CRect& dest,
                         const CPoint& source, uint8_t alpha) = 0;

 protected:
  CDrawContext() = default;

  CColor fillColor = kWhiteCColor;
  CColor frameColor = kBlackCColor;
  CColor fontColor = kWhiteCColor;
  const CFontDesc* font = kNormalFont;
  int32_t lineWidth = 1;
  CRect clipRect;
};

// A context over its own pixels: the frame's back buffer.
class COffscreenContext : public CDrawContext {
 public:
  int32_t getWidth() const { return surfaceRect().width(); }
  int32_t getHeight() const { return surfaceRect().height(); }
  // Premultiplied ARGB, 32 bits in native order, rows of stride() bytes,
  // with every drawing so far applied.
  virtual const uint32_t* pixels() = 0;
  virtual int32_t stride() const = 0;
};
