/*
 * Describes each skin as a constexpr row, built by small helpers that fill in the sizes and frame
 * counts from Catalog.h's constants. skinCatalog exposes the whole table. findSkin scans it in
 * order and returns the first row whose name matches without regard to case. The Background row
 * carries no size, because drawBackground sizes it from the effect's layout.
 */
#include "tools/skingen/Catalog.h"

#include "base/Text.h"


namespace hv::skingen {
namespace {

constexpr SkinVariant knob(const char* name, SkinAccent accent, bool bipolar = false) {
  return {.name = name, .kind = SkinKind::Knob, .width = kKnobSize, .frameHeight = kKnobSize,
          .frames = kKnobFrames, .accent = accent, .bipolar = bipolar};
}

// Each frame is one position, and each frame is as tall as the whole slide: positions × 24 px.
// FourWay is therefore 24 × 96 per frame and 384 px tall in all.
constexpr SkinVariant multiWay(const char* name, int positions) {
  return {.name = name, .kind = SkinKind::MultiWay, .width = kSwitchSize,
          .frameHeight = kSwitchSize * positions, .frames = positions};
}

// One frame holding every LED: 48 × 4 = 192 px tall.
constexpr SkinVariant meter(const char* name, int width, MeterLeds leds) {
  return {.name = name, .kind = SkinKind::Meter, .width = width, .frameHeight = kMeterLeds * kLedPitch,
          .leds = leds};
}

constexpr SkinVariant scale(const char* name, ScaleSide side) {
  // 24 px wide, with two 200 px frames stacked, so 400 px tall.
  return {.name = name, .kind = SkinKind::Scale, .width = 24, .frameHeight = kScaleFrameHeight, .frames = 2,
          .side = side};
}

constexpr SkinVariant kCatalog[] = {
    {.name = "Background", .kind = SkinKind::Background},
    {.name = "Logo", .kind = SkinKind::Logo, .width = 40, .frameHeight = 16},
    knob("Knob", SkinAccent::Family),
    // A bipolar control in the family colour: its middle does nothing.
    knob("KnobCentred", SkinAccent::Family, true),
    knob("KnobGate", SkinAccent::Gate),
    knob("KnobComp", SkinAccent::Compressor),
    knob("KnobEQ1", SkinAccent::Equaliser1),
    knob("KnobEQ2", SkinAccent::Equaliser2),
    // The band gains in the band colours; their middle is 0 dB.
    knob("KnobEQ1Gain", SkinAccent::Equaliser1, true),
    knob("KnobEQ2Gain", SkinAccent::Equaliser2, true),
    knob("KnobFilter", SkinAccent::Filter),
    knob("KnobLimiter", SkinAccent::Limiter),
    knob("KnobGain", SkinAccent::Gain, true),
    knob("KnobInput", SkinAccent::Gain, true),
    {.name = "Switch", .kind = SkinKind::Switch, .width = kSwitchSize, .frameHeight = kSwitchSize, .frames = 2},
    {.name = "SwitchInv", .kind = SkinKind::Selector, .width = kSwitchSize, .frameHeight = kSwitchSize,
     .frames = 2},
    multiWay("ThreeWay", 3),
    multiWay("FourWay", 4),
    multiWay("FiveWay", 5),
    multiWay("SixWay", 6),
    meter("MeterOn", 5, MeterLeds::Level),
    meter("MeterOff", 5, MeterLeds::Dark),
    meter("MeterGR", 5, MeterLeds::Reduction),
    meter("MeterGROn", 6, MeterLeds::Reduction),
    meter("MeterGROff", 6, MeterLeds::Dark),
    scale("ScaleInput", ScaleSide::MetersRight),
    scale("ScaleOutput", ScaleSide::MetersLeft),
};

}  // namespace

std::span<const SkinVariant> skinCatalog() { return kCatalog; }

bool sameSkinName(std::string_view a, std::string_view b) { return sameTextIgnoringCase(a, b); }

// Linear scan in table order; null when no name matches.
const SkinVariant* findSkin(std::string_view name) {
  for (const SkinVariant& variant : kCatalog) {
    if (sameSkinName(variant.name, name)) return &variant;
  }
  return nullptr;
}

}  // namespace hv::skingen
