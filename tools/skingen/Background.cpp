// The window's background: brushed panel, section frames and titles,
// control captions and legends, meter wells, the logo seat and the effect
// name, each placed from the effect's layout table.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/skingen/Skins.h"

namespace hv::skingen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A rectangle in doubles, so centres and the half-pixel offsets used for 1 px strokes need no
// rounding.
struct Box {
  double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  double cx() const { return x + w / 2.0; }
  double cy() const { return y + h / 2.0; }
};

Box box(const LayoutRect& r) { return {double(r.left), double(r.top), double(r.width()), double(r.height())}; }

// Controls only: meters carry no meaningful tag.
const ViewSpec* findView(const EditorLayout& layout, int tag) {
  // A negative tag returns null without scanning; otherwise the first view carrying the tag wins.
  if (tag < 0) return nullptr;
  for (const ViewSpec& view : layout.views) {
    if (view.tag == tag) return &view;
  }
  return nullptr;
}

// Deterministic noise, so that every build draws the same panel.
struct Random {
  uint32_t state;
  // One linear congruential step. The top 24 bits of the state, divided by 2^24, give [0, 1),
  // which is shifted to [-0.5, 0.5).
  double next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0 - 0.5;
  }
};

// The gradient is painted through cairo, the brushing edits the raw pixels, and the vignette and
// bevel go back through cairo on top. The pixel edit therefore has to sit between the flush and
// the mark_dirty.
void paintPanel(Canvas& canvas, int width, int height) {
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* base = cairo_pattern_create_linear(0.0, 0.0, 0.0, height);
  addStop(base, 0.0, palette::kPanelTop);
  addStop(base, 1.0, palette::kPanelBottom);
  cairo_set_source(cr, base);
  cairo_paint(cr);
  cairo_pattern_destroy(base);

  // Horizontal brushing: per-row noise smoothed along the row.
  cairo_surface_t* surface = canvas.surface.get();
  // Flush makes the gradient's pixels present in memory before they are read and altered.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<double> noise(static_cast<size_t>(width));
  std::vector<double> streak(static_cast<size_t>(width));
  // The fixed seed gives the same pattern each run. The pattern still depends on the window size,
  // since each row consumes width + 1 values.
  Random random{0x48560001u};
  for (int y = 0; y < height; ++y) {
    for (double& n : noise) n = random.next();
    const double rowTone = random.next() * 0.6;
    const int reach = 12;
    for (int x = 0; x < width; ++x) {
      double sum = 0.0;
      // A 25-sample box average (x − 12 … x + 12). Edge positions clamp to the first or last
      // sample, so the ends repeat their outermost noise.
      for (int k = -reach; k <= reach; ++k) sum += noise[static_cast<size_t>(std::clamp(x + k, 0, width - 1))];
      // Smoothed noise × 4 gives the long streaks. The row tone, within ±0.3, shifts the whole
      // row. A little raw noise adds grain.
      streak[static_cast<size_t>(x)] = sum / (2 * reach + 1) * 4.0 + rowTone + noise[static_cast<size_t>(x)] * 0.35;
    }
    // Rows are stride bytes apart, which may exceed width × 4, so each row is addressed from the
    // byte pointer.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      // A streak value of 0.2 gives 1.4, rounded to a delta of 1 applied to each colour channel.
      const int delta = static_cast<int>(std::lround(streak[static_cast<size_t>(x)] * 7.0));
      uint32_t pixel = row[x];
      // Alpha is kept. Shifts 0, 8 and 16 move blue, green and red by the same delta, clamped to
      // 0…255 so bright or dark pixels cannot wrap.
      uint32_t out = pixel & 0xff000000u;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int channel = std::clamp(static_cast<int>((pixel >> shift) & 0xffu) + delta, 0, 255);
        out |= static_cast<uint32_t>(channel) << shift;
      }
      row[x] = out;
    }
  }
  // Tells cairo the pixels changed behind its back before it draws on them again.
  cairo_surface_mark_dirty(surface);

  // Vignette towards the edges.
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  // Clear inside 35% of the shorter side, darkening to 0.28 just past the corners. For 400 × 300
  // the inner radius is 105 and the outer is 1.05 × 250 = 262.5.
  cairo_pattern_t* vignette =
      cairo_pattern_create_radial(cx, cy, std::min(width, height) * 0.35, cx, cy, std::hypot(cx, cy) * 1.05);
  addStop(vignette, 0.0, Colour{0, 0, 0, 0.0});
  addStop(vignette, 1.0, Colour{0, 0, 0, 0.28});
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);

  // A bevel around the whole window.
  cairo_set_line_width(cr, 1.0);
  // Half-pixel offsets put the 1 px stroke exactly on the outermost pixel ring.
  cairo_rectangle(cr, 0.5, 0.5, width - 1.0, height - 1.0);
  setColour(cr, Colour{1, 1, 1, 0.08});
  cairo_stroke(cr);
}

// Starting styles only; each text passes through fitted(), which may narrow or shrink them.
const TextStyle kTitleStyle{.weight = Weight::Bold, .size = 9.0, .tracking = 1.1, .condense = 0.96};
const TextStyle kCaptionStyle{.weight = Weight::Bold, .size = 8.0, .tracking = 0.7, .condense = 0.94};
// Meter captions have little room and much to say: as tall as a 12-pixel
// strip allows, bright, and narrowed only as far as their width needs.
const TextStyle kMeterCaptionStyle{.weight = Weight::Bold, .size = 9.6, .tracking = 0.4, .condense = 0.92};
const TextStyle kLegendStyle{.weight = Weight::Regular, .size = 7.5, .tracking = 0.3, .condense = 0.92,
                             .colour = palette::kLegend};

// A dark rounded fill, then two 1 px outlines. The second outline sits 1 px lower and faint white,
// so only its lower edge shows as a light lip.
void paintSection(cairo_t* cr, const EditorLayout& layout, const SkinSection& section, SkinFamily family) {
  const Box b = box(section.rect);
  roundedRect(cr, b.x, b.y, b.w, b.h, 5.0);
  setColour(cr, Colour{0, 0, 0, 0.20});
  cairo_fill(cr);
  // Sunken edge: dark above and left, a faint light line below.
  cairo_set_line_width(cr, 1.0);
  roundedRect(cr, b.x + 0.5, b.y + 0.5, b.w - 1.0, b.h - 1.0, 4.5);
  setColour(cr, Colour{0, 0, 0, 0.45});
  cairo_stroke(cr);
  roundedRect(cr, b.x + 0.5, b.y + 1.5, b.w - 1.0, b.h - 1.0, 4.5);
  setColour(cr, Colour{1, 1, 1, 0.05});
  cairo_stroke(cr);
  // Untitled sections are frame only.
  if (section.title == nullptr) return;

  const Colour accent = accentColour(section.accent, family);
  double x = b.x + 8.0;
  double cy = b.y + 12.0;
  // When the section has a switch, the title starts 5 px right of it, centred on its height.
  // Otherwise it starts 8 px in and 12 px down.
  if (const ViewSpec* view = findView(layout, section.switchTag)) {
    x = view->rect.right + 5.0;
    cy = box(view->rect).cy();
  }
  // The title may use the width from its start to 8 px before the section's right edge.
  TextStyle style = fitted(cr, section.title, kTitleStyle, b.right() - 8.0 - x);
  style.colour = accent;
  drawText(cr, section.title, x, cy + capHeight(cr, style) / 2.0, style, Align::Left);
  const double lineFrom = x + textWidth(cr, section.title, style) + 4.0;
  // The accent rule follows the title to 8 px from the right edge. It is drawn only if it would
  // start more than 14 px before that edge.
  if (lineFrom < b.right() - 14.0) {
    // Flooring cy puts the 1 px rule on a whole pixel row.
    cairo_rectangle(cr, lineFrom, std::floor(cy), b.right() - 8.0 - lineFrom, 1.0);
    setColour(cr, accent.withAlpha(0.45));
    cairo_fill(cr);
  }
}

// The section around a point, for the width a caption may take.
double roomToTheRight(const SkinDesign& design, const EditorLayout& layout, double x, double y) {
  // The first section that contains the point, in design order, bounds the room. A point at x =
  // 100 in a section spanning 40…160 gets 160 − 4 − 100 = 56 px.
  for (const SkinSection& section : design.sections) {
    const Box b = box(section.rect);
    if (x >= b.x && x <= b.right() && y >= b.y && y <= b.bottom()) return b.right() - 4.0 - x;
  }
  // A point outside all sections may run to 4 px before the window's right edge.
  return layout.width - 4.0 - x;
}

// Mirror of roomToTheRight. The fallback runs to 4 px from the window's left edge, so it needs no
// layout.
double roomToTheLeft(const SkinDesign& design, double x, double y) {
  for (const SkinSection& section : design.sections) {
    const Box b = box(section.rect);
    if (x >= b.x && x <= b.right() && y >= b.y && y <= b.bottom()) return x - b.x - 4.0;
  }
  return x - 4.0;
}

void paintCaption(cairo_t* cr, const EditorLayout& layout, const SkinDesign& design, const SkinLabel& label) {
  const ViewSpec* view = findView(layout, label.tag);
  // A caption for a missing control, or one without text, draws nothing.
  if (view == nullptr || label.text == nullptr) return;
  const Box v = box(view->rect);
  switch (label.place) {
    case LabelPlace::Below: {
      // Knobs: centred in the strip of the value pop-up (80 x 24 under the knob).
      const bool knob = view->kind == ViewKind::Knob;
      // Other controls put the caption centre 8 px below their bottom edge.
      const double cy = knob ? v.y + 64.0 + 12.0 : v.bottom() + 8.0;
      drawTextCentred(cr, label.text, v.cx(), cy, fitted(cr, label.text, kCaptionStyle, 76.0));
      break;
    }
    case LabelPlace::Above:
      // Centred 7 px above the control, within the same 76 px width as below.
      drawTextCentred(cr, label.text, v.cx(), v.y - 7.0, fitted(cr, label.text, kCaptionStyle, 76.0));
      break;
    case LabelPlace::Right: {
      const double x = v.right() + 5.0;
      // To the right, the caption is fitted to the room left in its section and vertically centred
      // on the control.
      const TextStyle style = fitted(cr, label.text, kCaptionStyle, roomToTheRight(design, layout, x, v.cy()));
      drawText(cr, label.text, x, v.cy() + capHeight(cr, style) / 2.0, style, Align::Left);
      break;
    }
    case LabelPlace::Left: {
      const double x = v.x - 5.0;
      const TextStyle style = fitted(cr, label.text, kCaptionStyle, roomToTheLeft(design, x, v.cy()));
      drawText(cr, label.text, x, v.cy() + capHeight(cr, style) / 2.0, style, Align::Right);
      break;
    }
  }
}

void paintPositionNames(cairo_t* cr, const EditorLayout& layout, const SkinDesign& design,
                        const SkinPositionNames& names) {
  const ViewSpec* view = findView(layout, names.tag);
  if (view == nullptr || names.names.empty()) return;
  const Box v = box(view->rect);
  // Names split the control's height evenly. For 96 px and 4 names, the slot is 24 and the centres
  // are 12, 36, 60 and 84 px down.
  const double slot = v.h / static_cast<double>(names.names.size());
  for (size_t k = 0; k < names.names.size(); ++k) {
    const double cy = v.y + slot * (static_cast<double>(k) + 0.5);
    const char* text = names.names[k];
    // Only Left puts names on the left; every other place puts them on the right.
    if (names.place == LabelPlace::Left) {
      const double x = v.x - 4.0;
      const TextStyle style = fitted(cr, text, kLegendStyle, roomToTheLeft(design, x, cy));
      drawText(cr, text, x, cy + capHeight(cr, style) / 2.0, style, Align::Right);
    } else {
      const double x = v.right() + 4.0;
      const TextStyle style = fitted(cr, text, kLegendStyle, roomToTheRight(design, layout, x, cy));
      drawText(cr, text, x, cy + capHeight(cr, style) / 2.0, style, Align::Left);
    }
  }
}

void paintText(cairo_t* cr, const SkinText& text, SkinFamily family) {
  if (text.text == nullptr) return;
  const Box b = box(text.rect);
  // Captions are the default; Legend and MeterCaption swap the style. Emblem gets its own larger
  // bold style with default condense and colour.
  TextStyle style = kCaptionStyle;
  if (text.role == SkinTextRole::Legend) style = kLegendStyle;
  if (text.role == SkinTextRole::MeterCaption) style = kMeterCaptionStyle;
  if (text.role == SkinTextRole::Emblem) {
    style = TextStyle{.weight = Weight::Bold, .size = 15.0, .tracking = 1.0};
  }
  // Fitted to the text rectangle's width, whatever the role.
  style = fitted(cr, text.text, style, b.w);
  // Emblems always take an accent colour; other roles do only when their accent is not Neutral.
  if (text.role == SkinTextRole::Emblem || text.accent != SkinAccent::Neutral) {
    style.colour = accentColour(text.accent, family);
  }
  if (text.role == SkinTextRole::Emblem) style.colour = style.colour.withAlpha(0.85);
  if (text.role == SkinTextRole::MeterCaption) {
    // On a whole-pixel baseline: small capitals stay sharp.
    drawText(cr, text.text, b.cx(), std::round(b.cy() + capHeight(cr, style) / 2.0), style, Align::Centre);
    return;
  }
  // Other roles are centred by cap height without rounding.
  drawTextCentred(cr, text.text, b.cx(), b.cy(), style);
}

bool isMeterPart(const ViewSpec& view) {
  return view.kind == ViewKind::LevelMeter || view.kind == ViewKind::GRMeter ||
         view.kind == ViewKind::OverloadDisplay;
}

// Meters standing close together share one dark well.
void paintMeterWells(cairo_t* cr, const EditorLayout& layout) {
  // Each meter is padded by 3 px and merged with any well it overlaps vertically or comes within 2
  // px of horizontally. After a merge the scan restarts, since the grown box may now reach other
  // wells. Meters at x 10 and 20, 5 wide, pad to 7…18 and 17…28 and become one well at 7…28.
  std::vector<Box> wells;
  for (const ViewSpec& view : layout.views) {
    if (!isMeterPart(view)) continue;
    Box b = box(view.rect);
    b = {b.x - 3.0, b.y - 3.0, b.w + 6.0, b.h + 6.0};
    bool merged = true;
    while (merged) {
      merged = false;
      for (auto it = wells.begin(); it != wells.end(); ++it) {
        if (it->x <= b.right() + 2.0 && b.x <= it->right() + 2.0 && it->y <= b.bottom() && b.y <= it->bottom()) {
          const double x = std::min(it->x, b.x);
          const double y = std::min(it->y, b.y);
          b = {x, y, std::max(it->right(), b.right()) - x, std::max(it->bottom(), b.bottom()) - y};
          wells.erase(it);
          merged = true;
          break;
        }
      }
    }
    wells.push_back(b);
  }
  for (const Box& b : wells) {
    // A faint white copy 1 px lower, drawn first, leaves a light lip along the well's bottom.
    roundedRect(cr, b.x, b.y + 1.0, b.w, b.h, 2.5);
    setColour(cr, Colour{1, 1, 1, 0.07});
    cairo_fill(cr);
    roundedRect(cr, b.x, b.y, b.w, b.h, 2.5);
    setColour(cr, palette::kWell);
    cairo_fill(cr);
  }
}

void paintKnobSeats(cairo_t* cr, const EditorLayout& layout) {
  for (const ViewSpec& view : layout.views) {
    if (view.kind != ViewKind::Knob) continue;
    const Box v = box(view.rect);
    // A shadow ring fading from radius 22 to 31.5 around each knob's centre, kept inside the 64 px
    // knob's 32 px half-width.
    cairo_pattern_t* seat = cairo_pattern_create_radial(v.cx(), v.cy(), 22.0, v.cx(), v.cy(), 31.5);
    addStop(seat, 0.0, Colour{0, 0, 0, 0.25});
    addStop(seat, 1.0, Colour{0, 0, 0, 0.0});
    cairo_set_source(cr, seat);
    cairo_new_sub_path(cr);
    cairo_arc(cr, v.cx(), v.cy(), 31.5, 0.0, 2.0 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(seat);
  }
}

void paintLogoSeat(cairo_t* cr, const EditorLayout& layout) {
  for (const ViewSpec& view : layout.views) {
    if (view.kind != ViewKind::ActionMenu) continue;
    const Box v = box(view.rect);
    // Extends 1.5 px left and right, 0.5 px above and 2.5 px below, so the logo sits in a dark
    // seat heavier at the bottom.
    roundedRect(cr, v.x - 1.5, v.y - 0.5, v.w + 3.0, v.h + 3.0, 4.0);
    setColour(cr, Colour{0, 0, 0, 0.45});
    cairo_fill(cr);
  }
}

// "HV Channel": the maker's mark light, the effect's own name bold.
void paintEffectName(cairo_t* cr, const SkinDesign& design) {
  if (design.effectName == nullptr) return;
  const Box b = box(design.nameRect);
  const std::string name = design.effectName;
  // Splits at the first space only. Without a space, the maker is empty and the whole name is
  // drawn bold.
  const size_t space = name.find(' ');
  const std::string maker = space == std::string::npos ? std::string() : name.substr(0, space);
  const std::string own = space == std::string::npos ? name : name.substr(space + 1);
  // Both parts start at 62% of the rectangle's height, capped at 17. A 24 px rectangle gives
  // 14.88.
  TextStyle makerStyle{.weight = Weight::Regular, .size = std::min(17.0, b.h * 0.62), .tracking = 0.5,
                       .colour = palette::kLegend.mix(palette::kLabel, 0.5)};
  TextStyle ownStyle{.weight = Weight::Bold, .size = std::min(17.0, b.h * 0.62), .tracking = 0.3,
                     .colour = palette::kWhite};
  // The gap is set once from the starting maker size and does not shrink with the text.
  const double gap = maker.empty() ? 0.0 : makerStyle.size * 0.35;
  // Both parts shrink together by 6% per step, up to 12 times, until the line fits 4 px inside the
  // rectangle.
  for (int step = 0; step < 12; ++step) {
    const double total = textWidth(cr, maker, makerStyle) + gap + textWidth(cr, own, ownStyle);
    if (total <= b.w - 4.0) break;
    makerStyle.size *= 0.94;
    ownStyle.size *= 0.94;
  }
  const double makerWidth = maker.empty() ? 0.0 : textWidth(cr, maker, makerStyle);
  const double total = makerWidth + gap + textWidth(cr, own, ownStyle);
  const double left = b.cx() - total / 2.0;
  // Both parts share the bold part's baseline, so the words line up even though the maker is set
  // light.
  const double baseline = b.cy() + capHeight(cr, ownStyle) / 2.0;
  if (!maker.empty()) drawText(cr, maker, left, baseline, makerStyle, Align::Left);
  drawText(cr, own, left + makerWidth + gap, baseline, ownStyle, Align::Left);
}

}  // namespace

// Layers are painted in order, each over the last. The brushed panel comes first, then section
// frames, meter wells, knob and logo seats, and finally all text, so captions stay above wells and
// seats.
Surface drawBackground(const EditorLayout& layout, const SkinDesign& design) {
  Canvas canvas(layout.width, layout.height);
  cairo_t* cr = canvas.cr();
  paintPanel(canvas, layout.width, layout.height);
  for (const SkinSection& section : design.sections) paintSection(cr, layout, section, design.family);
  paintMeterWells(cr, layout);
  paintKnobSeats(cr, layout);
  paintLogoSeat(cr, layout);
  for (const SkinLabel& label : design.labels) paintCaption(cr, layout, design, label);
  for (const SkinPositionNames& names : design.positionNames) paintPositionNames(cr, layout, design, names);
  for (const SkinText& text : design.texts) paintText(cr, text, design.family);
  paintEffectName(cr, design);
  // Only the surface leaves; the context is destroyed with the canvas.
  return std::move(canvas.surface);
}

Surface drawSkin(const SkinVariant& variant, const EditorLayout& layout, const SkinDesign& design) {
  // The accent is resolved once for the control kinds. The logo takes the family colour, and
  // meters, scales and the background take no accent.
  const Colour accent = accentColour(variant.accent, design.family);
  switch (variant.kind) {
    case SkinKind::Background: return drawBackground(layout, design);
    case SkinKind::Logo: return drawLogo(variant, familyColour(design.family));
    case SkinKind::Knob: return drawKnobStrip(variant, accent);
    case SkinKind::Switch: return drawSwitch(variant, accent);
    case SkinKind::Selector: return drawSelector(variant, accent);
    case SkinKind::MultiWay: return drawMultiWay(variant, accent);
    case SkinKind::Meter: return drawMeter(variant);
    case SkinKind::Scale: return drawScale(variant);
  }
  // Reached only for a kind value outside the enum; it yields an empty surface.
  return nullptr;
}

}  // namespace hv::skingen
