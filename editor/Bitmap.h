// A skin image loaded from the deliverable's resources and redrawn once at
// the editor's scale, so that the toolkit only ever draws unscaled images.
#pragma once

#include "CBitmap.h"

namespace hv {

class Bitmap : public CBitmap {
 public:
  // A missing or undecodable skin stays empty and draws nothing.
  Bitmap(const char* resourceName, float scale);
};

}  // namespace hv
