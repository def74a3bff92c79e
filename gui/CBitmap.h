// A reference-counted image. It may be empty (a missing or undecodable skin):
// an empty bitmap has size 0 x 0 and draws nothing.
#pragma once

#include <cstddef>
#include <memory>

#include "CGeometry.h"
#include "CReferenceCounter.h"
#include "Platform.h"

class CDrawContext;

class CBitmap : public CReferenceCounter {
 public:
  CBitmap();
  // The PNG resource of that name (hv::platform::findResource, case-insensitive).
  explicit CBitmap(const char* resourceName);
  // PNG bytes held by the caller; they are decoded at once and not kept.
  CBitmap(const unsigned char* pngBytes, size_t size);
  explicit CBitmap(std::unique_ptr<hv::gui::PlatformImage> image);
  ~CBitmap() override;

  int getWidth() const { return image ? image->width() : 0; }
  int getHeight() const { return image ? image->height() : 0; }
  bool isLoaded() const { return image != nullptr; }

  // Draws the part of the image that starts at offset, at dest's top-left and
  // at most dest's size. Nothing outside the image is ever read: the source
  // part is cut to the image, and the destination with it.
  void draw(CDrawContext* context, const CRect& dest, const CPoint& offset = CPoint());
  void drawAlphaBlend(CDrawContext* context, const CRect& dest, const CPoint& offset,
                      uint8_t alpha);

  // The image inside, for the backend and for scaling (editor Bitmap):
  //   auto scaled = bitmap->createScaledImage(int(w * s), int(h * s));
  //   if (scaled) bitmap->setPlatformImage(std::move(scaled));
  hv::gui::PlatformImage* getPlatformImage() const { return image.get(); }
  void setPlatformImage(std::unique_ptr<hv::gui::PlatformImage> newImage);
  std::unique_ptr<hv::gui::PlatformImage> createScaledImage(int width, int height) const;

 private:
  std::unique_ptr<hv::gui::PlatformImage> image;
};
