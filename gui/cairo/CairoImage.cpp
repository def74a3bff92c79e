/*
 * Wraps a cairo image surface as the toolkit's image: it reports the size, makes scaled copies,
 * and returns single pixels with premultiplied alpha undone. decodePngImage decodes PNG bytes held
 * in memory. It feeds cairo's PNG stream reader from a PngReader cursor through readPng, then
 * paints any result that is not ARGB32 onto a new ARGB32 surface. Each CairoImage owns one surface
 * reference and releases it in its destructor.
 */
#include "CairoImage.h"

#include <cstring>

namespace hv::gui {

namespace {

// Read cursor over PNG bytes in memory; position counts the bytes already handed to cairo and
// never passes size.
struct PngReader {
  const unsigned char* bytes;
  size_t size;
  size_t position;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  // The check compares the remaining bytes, so the subtraction cannot wrap. A short read fails
  // rather than copying less: with 10 bytes left and a length of 16, the result is a read error.
  if (reader->size - reader->position < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes + reader->position, length);
  reader->position += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

CairoImage::CairoImage(cairo_surface_t* surface) : imageSurface(surface) {}

CairoImage::~CairoImage() { cairo_surface_destroy(imageSurface); }

int CairoImage::width() const { return cairo_image_surface_get_width(imageSurface); }

int CairoImage::height() const { return cairo_image_surface_get_height(imageSurface); }

std::unique_ptr<PlatformImage> CairoImage::scaledCopy(int newWidth, int newHeight) const {
  // A zero or negative size gives no image rather than an empty surface.
  if (newWidth < 1 || newHeight < 1) return nullptr;
  cairo_surface_t* scaled = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, newWidth, newHeight);
  if (cairo_surface_status(scaled) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(scaled);
    return nullptr;
  }
  cairo_t* cr = cairo_create(scaled);
  // The factors map the whole source onto the new size; for example, 100x50 scaled to 200x25 uses
  // 2.0 and 0.5.
  cairo_scale(cr, static_cast<double>(newWidth) / width(),
              static_cast<double>(newHeight) / height());
  cairo_set_source_surface(cr, imageSurface, 0, 0);
  // Edge pixels are repeated, not faded into transparency.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Pending drawing is pushed into the pixel memory before the surface is handed to the new image.
  cairo_surface_flush(scaled);
  return std::make_unique<CairoImage>(scaled);
}

uint32_t CairoImage::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  // Flushes first so that pending cairo drawing has reached the memory that is read directly
  // below.
  cairo_surface_flush(imageSurface);
  const unsigned char* row = cairo_image_surface_get_data(imageSurface) +
                             static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(imageSurface);
  // ARGB32 stores each pixel as one native-endian 32-bit word with alpha in the top byte.
  uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
  uint32_t alpha = pixel >> 24;
  // A fully transparent pixel has no colour to recover, and returning here also avoids dividing by
  // zero.
  if (alpha == 0) return 0;
  // Rounds to nearest; a premultiplied channel of 64 at alpha 128 gives (64*255+64)/128 = 128.
  auto unpremultiply = [alpha](uint32_t channel) { return (channel * 255 + alpha / 2) / alpha; };
  return (alpha << 24) | (unpremultiply((pixel >> 16) & 0xFF) << 16) |
         (unpremultiply((pixel >> 8) & 0xFF) << 8) | unpremultiply(pixel & 0xFF);
}

std::unique_ptr<PlatformImage> decodePngImage(const unsigned char* bytes, size_t size) {
  if (bytes == nullptr || size == 0) return nullptr;
  PngReader reader{bytes, size, 0};
  // readPng is called until cairo has the whole PNG; truncated data ends in a read error and an
  // error surface.
  cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(readPng, &reader);
  // An error surface is still an object that must be destroyed.
  if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(decoded);
    return nullptr;
  }
  // PNGs without alpha decode as RGB24; the toolkit's images are all ARGB32.
  if (cairo_image_surface_get_format(decoded) != CAIRO_FORMAT_ARGB32) {
    int w = cairo_image_surface_get_width(decoded);
    int h = cairo_image_surface_get_height(decoded);
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, decoded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(decoded);
    decoded = argb;
  }
  return std::make_unique<CairoImage>(decoded);
}

}  // namespace hv::gui
