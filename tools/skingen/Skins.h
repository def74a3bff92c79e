// Drawing of each kind of skin image at scale 1.0.
#pragma once

#include "editor/Layout.h"
#include "editor/SkinDesign.h"
#include "tools/skingen/Canvas.h"
#include "tools/skingen/Catalog.h"

namespace hv::skingen {

// The knob's pointer angle in degrees clockwise from straight up: frame k
// of 101 shows the value k / 100 over a 270 degree sweep.
double knobAngleDegrees(double value);

Surface drawKnobStrip(const SkinVariant& variant, const Colour& accent);
Surface drawSwitch(const SkinVariant& variant, const Colour& accent);
Surface drawSelector(const SkinVariant& variant, const Colour& accent);
Surface drawMultiWay(const SkinVariant& variant, const Colour& accent);
Surface drawLogo(const SkinVariant& variant, const Colour& accent);
Surface drawMeter(const SkinVariant& variant);
Surface drawScale(const SkinVariant& variant);
Surface drawBackground(const EditorLayout& layout, const SkinDesign& design);

// Any skin of the catalog for one effect; Background needs its layout and design.
Surface drawSkin(const SkinVariant& variant, const EditorLayout& layout, const SkinDesign& design);

}  // namespace hv::skingen
