/*
 * Composes the preview by scaling the canvas, painting the background, and then painting each
 * view's image clipped to a single frame of its vertically stacked strip. The frame depends on the
 * view's kind and its 1-based position in layout.views, which spreads sample values across the
 * picture. Images are looked up by name in capitals, and a missing image is simply not drawn.
 */
#include "tools/skingen/Preview.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "tools/skingen/Catalog.h"

namespace hv::skingen {
namespace {

// A null name becomes empty, so the lookup misses instead of dereferencing null. The capitalising
// matches the keys the generator builds.
std::string upperName(const char* name) {
  std::string result = name != nullptr ? name : "";
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// Returns null when the name is absent, and blit then draws nothing.
cairo_surface_t* imageOf(const std::map<std::string, cairo_surface_t*>& images, const char* name) {
  const auto it = images.find(upperName(name));
  return it == images.end() ? nullptr : it->second;
}

// Draws rows [top, top + height) of an image at (x, y).
void blit(cairo_t* cr, cairo_surface_t* image, double x, double y, double top, double height) {
  if (image == nullptr) return;
  cairo_save(cr);
  // Clips to the image's width and to height rows, then shifts the source up by top so that row
  // top lands at y. With frames 30 rows tall and top = 30, the second frame shows.
  cairo_rectangle(cr, x, y, cairo_image_surface_get_width(image), height);
  cairo_clip(cr);
  cairo_set_source_surface(cr, image, x, y - top);
  cairo_paint(cr);
  cairo_restore(cr);
}

// A spread of sample values, so that the picture shows knobs at many angles.
double sampleValue(int index) { return ((index * 37) % 101) / 100.0; }

}  // namespace

Surface composePreview(const EditorLayout& layout, const std::map<std::string, cairo_surface_t*>& images,
                       double scale) {
  // Truncates toward zero; for example, a width of 601 at scale 0.5 gives 300.
  const int width = static_cast<int>(layout.width * scale);
  const int height = static_cast<int>(layout.height * scale);
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  // Scaling first lets every following coordinate stay in layout units.
  cairo_scale(cr, scale, scale);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  blit(cr, imageOf(images, "Background"), 0, 0, 0, layout.height);
  int index = 0;
  for (const ViewSpec& view : layout.views) {
    // Incremented before use, so the first view has index 1.
    ++index;
    const double x = view.rect.left;
    const double y = view.rect.top;
    const double h = view.rect.height();
    switch (view.kind) {
      case ViewKind::Knob:
        // Frame round(value × 100) of the 101-frame strip. For the first view, (1 × 37) % 101 = 37
        // gives value 0.37 and frame 37, so top is 37h.
        blit(cr, imageOf(images, view.skin), x, y, std::round(sampleValue(index) * 100.0) * h, h);
        break;
      case ViewKind::OnOffButton:
        // Views alternate between the first and second frame according to the parity of their
        // index.
        blit(cr, imageOf(images, view.skin), x, y, (index % 2) * h, h);
        break;
      case ViewKind::VerticalSwitch:
        // std::max guards against taking a modulo by zero when positions is 0.
        blit(cr, imageOf(images, view.skin), x, y, (index % std::max(1, view.positions)) * h, h);
        break;
      case ViewKind::MovieButton:
      case ViewKind::ActionMenu:
        // These kinds show their first frame only.
        blit(cr, imageOf(images, view.skin), x, y, 0, h);
        break;
      case ViewKind::LevelMeter:
      case ViewKind::GRMeter: {
        // The off image over the top part, the on image over the rest.
        const double level = view.kind == ViewKind::GRMeter ? 0.85 : 0.45 + 0.4 * sampleValue(index);
        // (1 − level) LEDs, rounded to a whole LED and multiplied by the pitch, so the split
        // between the off and on images falls on an LED boundary.
        const double offHeight = std::floor((1.0 - level) * kMeterLeds + 0.5) * kLedPitch;
        blit(cr, imageOf(images, view.skin2), x, y, 0, offHeight);
        // The on image is drawn from the same row offset as the split, so its rows line up with
        // the off image above.
        blit(cr, imageOf(images, view.skin), x, y + offHeight, offHeight, h - offHeight);
        break;
      }
      case ViewKind::OverloadDisplay:
        // Drawn as a plain black rectangle; no image is used.
        cairo_rectangle(cr, x, y, view.rect.width(), h);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
        break;
    }
  }
  return std::move(canvas.surface);
}

}  // namespace hv::skingen
