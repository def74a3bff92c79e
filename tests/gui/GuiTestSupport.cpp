/*
 * Helpers for the GUI tests. cairo paints pictures into ARGB32 surfaces, which are encoded as PNG
 * bytes and handed to CBitmap. A recorder logs edits and value reports as text, and FrameFixture
 * owns a windowless frame, sends it scripted mouse input, reads single pixels and can save
 * pictures.
 */
#include "GuiTestSupport.h"

#include <cstdlib>

#include "base/TextFormat.h"

namespace guitest {

namespace {

// cairo's PNG write callback: appends each chunk to the vector passed as closure and never reports
// an error.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Splits 0xRRGGBB into cairo's 0..1 channels.
void setRgb(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

}  // namespace

std::vector<unsigned char> pngBytes(int width, int height,
                                    const std::function<void(cairo_t*)>& paint) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  paint(cr);
  cairo_destroy(cr);
  std::vector<unsigned char> bytes;
  // Encoding runs after the context is destroyed, when all painting has finished.
  cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

CBitmap* solidBitmap(int width, int height, uint32_t rgb) {
  auto bytes = pngBytes(width, height, [rgb](cairo_t* cr) {
    setRgb(cr, rgb);
    cairo_paint(cr);
  });
  return new CBitmap(bytes.data(), bytes.size());
}

CBitmap* stripBitmap(int frames, int frameWidth, int frameHeight) {
  auto bytes = pngBytes(frameWidth, frames * frameHeight, [&](cairo_t* cr) {
    for (int k = 0; k < frames; ++k) {
      // Frames are stacked vertically, and frame k is filled with red k, green 0x64 and blue 0x32,
      // so a test can tell which frame a control shows. Frame 0 is 0x006432 and frame 100 is
      // 0x646432.
      setRgb(cr, (static_cast<uint32_t>(k) << 16) | 0x006432);
      cairo_rectangle(cr, 0, k * frameHeight, frameWidth, frameHeight);
      cairo_fill(cr);
    }
  });
  return new CBitmap(bytes.data(), bytes.size());
}

void Recorder::beginEdit(int32_t tag) { log.push_back(hv::formatString("begin %d", tag)); }

void Recorder::endEdit(int32_t tag) { log.push_back(hv::formatString("end %d", tag)); }

void Recorder::valueChanged(CControl* control) {
  values.push_back(control->getValue());
  log.push_back(hv::formatString("value %d %g", control->getTag(),
                                 static_cast<double>(control->getValue())));
}

FrameFixture::FrameFixture(int width, int height)
    : frame(new CFrame(CRect(0, 0, width, height), nullptr, &recorder)) {
  // Mid grey gives the frame a defined colour before any view is added.
  frame->setBackgroundColor(CColor{128, 128, 128, 255});
}

// The fixture releases the frame it created.
FrameFixture::~FrameFixture() { frame->forget(); }

void FrameFixture::press(int x, int y, CButtonState buttons) {
  CPoint where(x, y);
  frame->onMouseDown(where, buttons);
}

void FrameFixture::move(int x, int y, CButtonState buttons) {
  CPoint where(x, y);
  frame->onMouseMoved(where, buttons);
}

void FrameFixture::release(int x, int y, CButtonState buttons) {
  CPoint where(x, y);
  frame->onMouseUp(where, buttons);
}

void FrameFixture::click(int x, int y, CButtonState buttons) {
  press(x, y, buttons);
  release(x, y, buttons);
}

// Renders the whole frame for each call and drops the alpha byte; x and y must lie inside the
// frame.
uint32_t FrameFixture::pixel(int x, int y) {
  const CRect& size = frame->getViewSize();
  std::vector<uint32_t> pixels(static_cast<size_t>(size.width() * size.height()));
  frame->render(pixels.data(), size.width(), size.height(), size.width() * 4);
  return pixels[static_cast<size_t>(y * size.width() + x)] & 0xFFFFFF;
}

void FrameFixture::savePng(const std::string& name) {
  const char* folder = std::getenv("HV_GUI_TEST_PICTURES");
  // Pictures are written only when HV_GUI_TEST_PICTURES names a folder.
  if (folder == nullptr || folder[0] == 0) return;
  const CRect& size = frame->getViewSize();
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width(), size.height());
  // cairo needs a flush before its pixel data is written directly and mark_dirty afterwards.
  // render is given cairo's stride, which may exceed 4 x width.
  cairo_surface_flush(surface);
  frame->render(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)), size.width(),
                size.height(), cairo_image_surface_get_stride(surface));
  cairo_surface_mark_dirty(surface);
  cairo_surface_write_to_png(surface, (std::string(folder) + "/" + name).c_str());
  cairo_surface_destroy(surface);
}

}  // namespace guitest
