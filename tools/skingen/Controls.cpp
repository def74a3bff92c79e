// Knobs, switches and the logo.
#include <cmath>
#include <utility>

#include "tools/skingen/Skins.h"

namespace hv::skingen {
namespace {

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees) { return degrees * kPi / 180.0; }

// Cairo measures angles from the +x axis, clockwise on screen.
double cairoAngle(double degreesFromUp) { return radians(degreesFromUp - 90.0); }

// Angles count clockwise from straight up: 0° gives (cx, cy − r), and 90° gives (cx + r, cy).
void polar(double cx, double cy, double radius, double degreesFromUp, double& x, double& y) {
  x = cx + radius * std::sin(radians(degreesFromUp));
  y = cy - radius * std::cos(radians(degreesFromUp));
}

void circle(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0.0, 2.0 * kPi);
}

void fillRadialGlow(cairo_t* cr, double cx, double cy, double radius, const Colour& colour) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, radius);
  addStop(glow, 0.0, colour);
  addStop(glow, 1.0, colour.withAlpha(0.0));
  cairo_set_source(cr, glow);
  circle(cr, cx, cy, radius);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void fillVertical(cairo_t* cr, double top, double bottom, const Colour& upper, const Colour& lower) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0.0, top, 0.0, bottom);
  addStop(gradient, 0.0, upper);
  addStop(gradient, 1.0, lower);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

// Draws one knob frame in a 64 px square centred at (32, 32). Ticks come first, then the track and
// value arc, then the shadow, body, cap and pointer. Later layers cover earlier ones, so the body
// hides the inner ends of nothing but sits over the arc's shadow.
void drawKnobFrame(cairo_t* cr, double value, const Colour& accent, bool bipolar) {
  const double c = kKnobSize / 2.0;

  // Scale ticks: eleven steps, the ends and the centre a little longer.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, 1.0);
  for (int i = 0; i <= 10; ++i) {
    // Eleven ticks 27° apart from −135° to +135°. The ends and the centre (i = 0, 5, 10) start 0.8
    // px further in, so they are longer.
    const double angle = knobAngleDegrees(i / 10.0);
    const double inner = (i == 0 || i == 5 || i == 10) ? 27.8 : 28.6;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    polar(c, c, inner, angle, x0, y0);
    // The outermost row stays clear, so that scaling the strip blends no frame into the next.
    polar(c, c, 30.6, angle, x1, y1);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
  }
  setColour(cr, palette::kLegend.withAlpha(0.75));
  cairo_stroke(cr);

  // Track and value arc.
  const double trackRadius = 25.0;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4.0);
  // The track runs the full sweep at radius 25, 4 px wide, covering radii 23 to 27.
  cairo_arc(cr, c, c, trackRadius, cairoAngle(knobAngleDegrees(0.0)), cairoAngle(knobAngleDegrees(1.0)));
  // The unlit track carries a trace of the accent, so a knob at its minimum still shows its colour.
  setColour(cr, accent.scaled(0.30).mix(palette::kKnobTrack, 0.45));
  cairo_stroke(cr);

  // Bipolar knobs start the arc at the centre. A value of 0.3 then gives from 0° and to −27°, and
  // the swap keeps the arc running clockwise from lower to higher angle.
  double from = knobAngleDegrees(bipolar ? 0.5 : 0.0);
  double to = knobAngleDegrees(value);
  if (to < from) std::swap(from, to);
  // An arc under 0.01° is skipped, so a knob at its start point shows no lit arc. A 5 px faint
  // glow is drawn under a 2.6 px solid accent line.
  if (to - from > 0.01) {
    cairo_set_line_width(cr, 5.0);
    cairo_arc(cr, c, c, trackRadius, cairoAngle(from), cairoAngle(to));
    setColour(cr, accent.withAlpha(0.22));
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.6);
    cairo_arc(cr, c, c, trackRadius, cairoAngle(from), cairoAngle(to));
    setColour(cr, accent);
    cairo_stroke(cr);
  }

  // Shadow, body, cap.
  cairo_pattern_t* shadow = cairo_pattern_create_radial(c, c + 2.0, 17.0, c, c + 2.0, 23.0);
  addStop(shadow, 0.0, Colour{0, 0, 0, 0.6});
  addStop(shadow, 1.0, Colour{0, 0, 0, 0.0});
  cairo_set_source(cr, shadow);
  circle(cr, c, c + 2.0, 23.0);
  cairo_fill(cr);
  cairo_pattern_destroy(shadow);

  // An outer ring lit from the top and a flatter 17.5 px cap inside it, plus a faint sheen towards
  // the upper left.
  circle(cr, c, c, 19.5);
  fillVertical(cr, c - 19.5, c + 19.5, rgb(0x6a, 0x6f, 0x78), rgb(0x16, 0x17, 0x1a));
  circle(cr, c, c, 17.5);
  fillVertical(cr, c - 17.5, c + 17.5, rgb(0x3c, 0x3f, 0x45), rgb(0x2a, 0x2c, 0x31));
  cairo_pattern_t* sheen = cairo_pattern_create_radial(c - 5.0, c - 8.0, 1.0, c - 5.0, c - 8.0, 15.0);
  addStop(sheen, 0.0, Colour{1, 1, 1, 0.10});
  addStop(sheen, 1.0, Colour{1, 1, 1, 0.0});
  cairo_set_source(cr, sheen);
  circle(cr, c, c, 17.5);
  cairo_fill(cr);
  cairo_pattern_destroy(sheen);

  // Pointer.
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  // The pointer runs from radius 6 to 15.5 along the value's angle, staying inside the cap.
  polar(c, c, 6.0, knobAngleDegrees(value), x0, y0);
  polar(c, c, 15.5, knobAngleDegrees(value), x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.6);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColour(cr, palette::kWhite);
  cairo_stroke(cr);
}

// A raised plate with a dark outline: the body of every switch.
void drawPlate(cairo_t* cr, double x, double y, double w, double h, double radius, bool pressed) {
  // A dark outline 0.5 px wider on each side and shifted down, so the plate seems raised.
  roundedRect(cr, x - 0.5, y + 0.5, w + 1.0, h + 1.0, radius + 0.5);
  setColour(cr, Colour{0, 0, 0, 0.55});
  cairo_fill(cr);
  roundedRect(cr, x, y, w, h, radius);
  // Pressed plates reverse the gradient (darker on top) and take a dark inner edge instead of a
  // light one.
  if (pressed) {
    fillVertical(cr, y, y + h, rgb(0x26, 0x28, 0x2c), rgb(0x37, 0x3a, 0x40));
  } else {
    fillVertical(cr, y, y + h, rgb(0x55, 0x59, 0x61), rgb(0x2b, 0x2d, 0x32));
  }
  roundedRect(cr, x + 0.5, y + 0.5, w - 1.0, h - 1.0, radius - 0.5);
  cairo_set_line_width(cr, 1.0);
  setColour(cr, pressed ? Colour{0, 0, 0, 0.45} : Colour{1, 1, 1, 0.10});
  cairo_stroke(cr);
}

void drawLed(cairo_t* cr, double cx, double cy, double radius, const Colour& accent, bool lit) {
  // Lit: a glow 2.4× the radius, the solid accent, and a white highlight up and left of centre.
  // Unlit: a dark rim and a dim accent tint.
  if (lit) {
    fillRadialGlow(cr, cx, cy, radius * 2.4, accent.withAlpha(0.55));
    circle(cr, cx, cy, radius);
    setColour(cr, accent);
    cairo_fill(cr);
    fillRadialGlow(cr, cx - radius * 0.25, cy - radius * 0.3, radius * 0.8, Colour{1, 1, 1, 0.75});
  } else {
    circle(cr, cx, cy, radius + 0.8);
    setColour(cr, Colour{0, 0, 0, 0.6});
    cairo_fill(cr);
    circle(cr, cx, cy, radius);
    setColour(cr, accent.scaled(0.22).mix(rgb(0x18, 0x19, 0x1c), 0.35));
    cairo_fill(cr);
  }
}

// A vertical slot of `height` pixels with a thumb at `position` of `positions`.
void drawSlideFrame(cairo_t* cr, double height, int positions, int position, const Colour& accent) {
  // A 7 px slot centred at x = 12 in the 24 px frame, 2.5 px clear top and bottom.
  roundedRect(cr, 8.5, 2.5, 7.0, height - 5.0, 3.0);
  setColour(cr, palette::kWell);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.0);
  setColour(cr, Colour{1, 1, 1, 0.08});
  cairo_stroke(cr);
  // Two-position slides have no detent dots; with more positions, a dot each side marks every slot
  // and the current one is lit.
  if (positions > 2) {
    for (int k = 0; k < positions; ++k) {
      const double cy = height / positions * (k + 0.5);
      circle(cr, 3.0, cy, 1.2);
      circle(cr, 21.0, cy, 1.2);
      setColour(cr, k == position ? accent : palette::kLegend.withAlpha(0.45));
      cairo_fill(cr);
    }
  }
  const double thumbHeight = positions > 2 ? 14.0 : 9.0;
  const double slot = height / positions;
  // The thumb is centred on its slot. Three positions in 72 px give 24 px slots, so position 1
  // centres at 36 and a 14 px thumb starts at 29.
  const double top = slot * (position + 0.5) - thumbHeight / 2.0;
  drawPlate(cr, 5.0, top, 14.0, thumbHeight, 2.5, false);
  roundedRect(cr, 7.5, top + thumbHeight / 2.0 - 1.25, 9.0, 2.5, 1.2);
  setColour(cr, accent);
  cairo_fill(cr);
  fillRadialGlow(cr, 12.0, top + thumbHeight / 2.0, 7.0, accent.withAlpha(0.25));
}

}  // namespace

// Maps 0…1 onto −135°…+135° from up: 0.5 points straight up.
double knobAngleDegrees(double value) { return -135.0 + 270.0 * value; }

Surface drawKnobStrip(const SkinVariant& variant, const Colour& accent) {
  Canvas canvas(variant.width, variant.height());
  // Frame k shows value k / (frames − 1): frame 0 is 0, frame 50 of 101 is 0.5 and frame 100 is 1.
  // A strip therefore needs at least two frames.
  for (int frame = 0; frame < variant.frames; ++frame) {
    cairo_save(canvas.cr());
    // Each frame is drawn in its own 64 px band. Save and restore undo the translation before the
    // next frame.
    cairo_translate(canvas.cr(), 0.0, frame * variant.frameHeight);
    drawKnobFrame(canvas.cr(), frame / static_cast<double>(variant.frames - 1), accent, variant.bipolar);
    cairo_restore(canvas.cr());
  }
  return std::move(canvas.surface);
}

Surface drawSwitch(const SkinVariant& variant, const Colour& accent) {
  Canvas canvas(variant.width, variant.height());
  // Always two frames whatever the variant says: frame 0 off with a raised plate and dark LED,
  // frame 1 on with a pressed plate and lit LED.
  for (int frame = 0; frame < 2; ++frame) {
    cairo_save(canvas.cr());
    cairo_translate(canvas.cr(), 0.0, frame * variant.frameHeight);
    const bool on = frame == 1;
    drawPlate(canvas.cr(), 2.0, 2.0, 20.0, 20.0, 4.0, on);
    drawLed(canvas.cr(), 12.0, 12.0, 4.0, accent, on);
    cairo_restore(canvas.cr());
  }
  return std::move(canvas.surface);
}

Surface drawSelector(const SkinVariant& variant, const Colour& accent) {
  Canvas canvas(variant.width, variant.height());
  for (int frame = 0; frame < 2; ++frame) {
    cairo_save(canvas.cr());
    cairo_translate(canvas.cr(), 0.0, frame * variant.frameHeight);
    // The frame index is the slide position, so frame 0 has the thumb in the top half.
    drawSlideFrame(canvas.cr(), variant.frameHeight, 2, frame, accent);
    cairo_restore(canvas.cr());
  }
  return std::move(canvas.surface);
}

Surface drawMultiWay(const SkinVariant& variant, const Colour& accent) {
  Canvas canvas(variant.width, variant.height());
  for (int frame = 0; frame < variant.frames; ++frame) {
    cairo_save(canvas.cr());
    cairo_translate(canvas.cr(), 0.0, frame * variant.frameHeight);
    // Frame k puts the thumb in slot k of a frame that holds every position.
    drawSlideFrame(canvas.cr(), variant.frameHeight, variant.frames, frame, accent);
    cairo_restore(canvas.cr());
  }
  return std::move(canvas.surface);
}

Surface drawLogo(const SkinVariant& variant, const Colour& accent) {
  Canvas canvas(variant.width, variant.height());
  cairo_t* cr = canvas.cr();
  const double w = variant.width;
  const double h = variant.frameHeight;
  roundedRect(cr, 0.5, 0.5, w - 1.0, h - 1.0, 3.0);
  fillVertical(cr, 0.0, h, rgb(0x1d, 0x1f, 0x23), rgb(0x0e, 0x0f, 0x11));
  roundedRect(cr, 0.5, 0.5, w - 1.0, h - 1.0, 3.0);
  cairo_set_line_width(cr, 1.0);
  setColour(cr, rgb(0x4a, 0x4e, 0x56));
  cairo_stroke(cr);
  TextStyle mark{.weight = Weight::Bold, .size = 10.5, .tracking = 0.6, .colour = palette::kWhite};
  drawTextCentred(cr, "HV", 15.0, h / 2.0, mark);
  // A small drop-down mark tells that the logo opens a menu.
  cairo_move_to(cr, 29.0, 6.5);
  cairo_line_to(cr, 35.0, 6.5);
  cairo_line_to(cr, 32.0, 10.0);
  cairo_close_path(cr);
  setColour(cr, accent);
  cairo_fill(cr);
  return std::move(canvas.surface);
}

}  // namespace hv::skingen
