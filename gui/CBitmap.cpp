/*
 * Wraps an optional platform image. Construction decodes or adopts it. Scaling returns a new image
 * for the caller to install. Drawing clips the source rectangle to the image before handing it to
 * the draw context.
 */
#include "CBitmap.h"

#include <algorithm>

#include "CDrawContext.h"

CBitmap::CBitmap() = default;

CBitmap::CBitmap(const unsigned char* pngBytes, size_t size) {
  // Null or empty bytes leave the bitmap empty.
  if (pngBytes != nullptr && size > 0) image = hv::gui::decodePngImage(pngBytes, size);
}

CBitmap::CBitmap(std::unique_ptr<hv::gui::PlatformImage> newImage) : image(std::move(newImage)) {}

CBitmap::~CBitmap() = default;

void CBitmap::setPlatformImage(std::unique_ptr<hv::gui::PlatformImage> newImage) {
  image = std::move(newImage);
}

std::unique_ptr<hv::gui::PlatformImage> CBitmap::createScaledImage(int width, int height) const {
  // An empty bitmap, or a size under 1 x 1, gives null.
  if (!image || width < 1 || height < 1) return nullptr;
  return image->scaledCopy(width, height);
}

void CBitmap::draw(CDrawContext* context, const CRect& dest, const CPoint& offset) {
  drawAlphaBlend(context, dest, offset, 255);
}

void CBitmap::drawAlphaBlend(CDrawContext* context, const CRect& dest, const CPoint& offset,
                             uint8_t alpha) {
  // Alpha 0 draws nothing, so it returns early.
  if (context == nullptr || !image || alpha == 0) return;
  // Cut the source part to the image; the destination shrinks with it.
  CCoord srcLeft = offset.h;
  CCoord srcTop = offset.v;
  CRect target = dest;
  // For example, offset.h -10 moves the target's left edge 10 px right and reads from column 0.
  if (srcLeft < 0) {
    target.left -= srcLeft;
    srcLeft = 0;
  }
  if (srcTop < 0) {
    target.top -= srcTop;
    srcTop = 0;
  }
  // For example, a 100 px wide image with offset.h 80 allows at most 20 px of target width.
  target.right = std::min(target.right, target.left + (image->width() - srcLeft));
  target.bottom = std::min(target.bottom, target.top + (image->height() - srcTop));
  if (target.isEmpty()) return;
  context->drawImage(*image, target, CPoint(srcLeft, srcTop), alpha);
}
