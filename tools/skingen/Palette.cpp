/*
 * Resolves colour roles into values and blends colours. mix interpolates each channel, alpha
 * included, linearly. An accent of Family defers to familyColour, and the other accents have fixed
 * values. Both lookups fall back to palette::kLabel for a value outside their named cases.
 */
#include "tools/skingen/Palette.h"

namespace hv::skingen {

// t is not clamped, so callers keep it within 0 to 1 themselves. For example, mixing black with
// white at t = 0.5 gives grey at 0.5 on each channel.
Colour Colour::mix(const Colour& other, double t) const {
  return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

Colour familyColour(SkinFamily family) {
  switch (family) {
    case SkinFamily::ChannelStrip: return rgb(0xe8, 0xb6, 0x4c);
    case SkinFamily::Dynamics: return rgb(0xf2, 0x85, 0x3a);
    case SkinFamily::EqualiserFilter: return rgb(0x46, 0xd3, 0x9a);
    case SkinFamily::DelayReverb: return rgb(0x7c, 0x8c, 0xff);
    case SkinFamily::Modulation: return rgb(0xd3, 0x6c, 0xe8);
    case SkinFamily::Other: return rgb(0x4c, 0xc3, 0xe8);
  }
  // Reached only for a value outside the enum's named cases.
  return palette::kLabel;
}

Colour accentColour(SkinAccent accent, SkinFamily family) {
  switch (accent) {
    case SkinAccent::Family: return familyColour(family);
    case SkinAccent::Gate: return rgb(0xe6, 0xd2, 0x4a);
    case SkinAccent::Compressor: return rgb(0xf2, 0x85, 0x3a);
    case SkinAccent::Equaliser1: return rgb(0x46, 0xd3, 0x9a);
    case SkinAccent::Equaliser2: return rgb(0x3f, 0xb4, 0xe6);
    case SkinAccent::Filter: return rgb(0x9d, 0x8c, 0xff);
    case SkinAccent::Gain: return rgb(0xdc, 0xe0, 0xe6);
    case SkinAccent::Limiter: return rgb(0xf0, 0x56, 0x56);
    case SkinAccent::Neutral: return palette::kLabel;
  }
  return palette::kLabel;
}

}  // namespace hv::skingen
