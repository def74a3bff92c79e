/*
 * Wraps a GDI+ bitmap as a PlatformImage and decodes PNG bytes into one. decodePngImage checks the
 * input, holds a GdiplusUse for the call and hands the bytes to decode. decode copies the bytes
 * into global memory, reads them through a stream, and copies the pixels into a new premultiplied
 * 32-bit bitmap that owns its own memory. The GdiplusImage reads its size once at construction,
 * and scaledCopy and pixelAt work on the owned bitmap.
 */
#include "GdiplusImage.h"

#include <cstring>

namespace hv::gui {

GdiplusImage::GdiplusImage(std::unique_ptr<Gdiplus::Bitmap> bitmap)
    : image(std::move(bitmap)),
      imageWidth(static_cast<int>(image->GetWidth())),
      imageHeight(static_cast<int>(image->GetHeight())) {}

// The bitmap is released here, in the body, before the GdiplusUse member is destroyed.
GdiplusImage::~GdiplusImage() { image.reset(); }

std::unique_ptr<PlatformImage> GdiplusImage::scaledCopy(int newWidth, int newHeight) const {
  // Zero or negative sizes give no copy rather than an empty bitmap.
  if (newWidth < 1 || newHeight < 1) return nullptr;
  GdiplusUse use;  // keeps GDI+ up while the copy is made, even for a caller's temporary
  auto scaled = std::make_unique<Gdiplus::Bitmap>(newWidth, newHeight, PixelFormat32bppARGB);
  if (scaled->GetLastStatus() != Gdiplus::Ok) return nullptr;
  {
    Gdiplus::Graphics graphics(scaled.get());
    // Stretches the whole source (imageWidth by imageHeight) onto the full new size, so 64x32 to
    // 16x8 draws at a quarter each way. The Graphics scope closes before the bitmap is moved, so
    // drawing is finished first.
    graphics.DrawImage(image.get(), Gdiplus::Rect(0, 0, newWidth, newHeight), 0, 0, imageWidth,
                       imageHeight, Gdiplus::UnitPixel);
  }
  return std::make_unique<GdiplusImage>(std::move(scaled));
}

uint32_t GdiplusImage::pixelAt(int x, int y) const {
  // Coordinates outside the image read as 0 without touching the bitmap.
  if (x < 0 || y < 0 || x >= imageWidth || y >= imageHeight) return 0;
  Gdiplus::Color color;
  image->GetPixel(x, y, &color);
  return color.GetValue();
}

namespace {

// Decodes through a stream over a copy of the bytes, then copies the pixels
// into a bitmap of our own so that nothing refers to the stream afterwards.
std::unique_ptr<Gdiplus::Bitmap> decode(const unsigned char* bytes, size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) return nullptr;
  void* target = GlobalLock(memory);
  if (target == nullptr) {
    GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(target, bytes, size);
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  // With TRUE the stream frees the block on its last Release; until the stream exists the block is
  // still freed here.
  if (CreateStreamOnHGlobal(memory, TRUE, &stream) != S_OK) {
    GlobalFree(memory);
    return nullptr;
  }
  std::unique_ptr<Gdiplus::Bitmap> result;
  {
    Gdiplus::Bitmap decoded(stream);
    if (decoded.GetLastStatus() == Gdiplus::Ok) {
      auto width = static_cast<INT>(decoded.GetWidth());
      auto height = static_cast<INT>(decoded.GetHeight());
      auto copy = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
      Gdiplus::Rect area(0, 0, width, height);
      Gdiplus::BitmapData from{};
      Gdiplus::BitmapData to{};
      // Pixels are copied only for a non-empty image whose target bitmap was created and whose
      // source locks in the target format; otherwise result stays empty and null is returned.
      if (width > 0 && height > 0 && copy->GetLastStatus() == Gdiplus::Ok &&
          decoded.LockBits(&area, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &from) ==
              Gdiplus::Ok) {
        if (copy->LockBits(&area, Gdiplus::ImageLockModeWrite, PixelFormat32bppPARGB, &to) ==
            Gdiplus::Ok) {
          // Rows go one at a time because each bitmap has its own stride; a row is width*4 bytes,
          // so 100 pixels copy 400 bytes.
          for (INT y = 0; y < height; ++y)
            std::memcpy(static_cast<unsigned char*>(to.Scan0) + static_cast<ptrdiff_t>(y) * to.Stride,
                        static_cast<unsigned char*>(from.Scan0) +
                            static_cast<ptrdiff_t>(y) * from.Stride,
                        static_cast<size_t>(width) * 4);
          copy->UnlockBits(&to);
          result = std::move(copy);
        }
        decoded.UnlockBits(&from);
      }
    }
  }
  // The decoded bitmap's scope has already closed, so nothing uses the stream when it is released.
  stream->Release();
  return result;
}

}  // namespace

std::unique_ptr<PlatformImage> decodePngImage(const unsigned char* bytes, size_t size) {
  if (bytes == nullptr || size == 0) return nullptr;
  GdiplusUse use;
  if (!use.running()) return nullptr;
  std::unique_ptr<Gdiplus::Bitmap> bitmap = decode(bytes, size);
  if (!bitmap) return nullptr;
  return std::make_unique<GdiplusImage>(std::move(bitmap));
}

}  // namespace hv::gui
