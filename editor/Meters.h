// The meters of the metered effects: LED bars on a 48-LED decibel scale,
// gain-reduction bars that grow down from the top, and overload lights.
#pragma once

#include "CColor.h"
#include "CControl.h"
#include "CVuMeter.h"
#include "core/CommandTags.h"

namespace hv {

// A level meter: 1 dB per LED from -n dB to 0 dBFS, or 2 dB per LED in the
// wide range. Rises at once, falls by the decrease step per redraw.
class LevelMeter : public CVuMeter {
 public:
  LevelMeter(const CRect& size, CBitmap* onImage, CBitmap* offImage, int32_t leds,
             int32_t style = kVertical);

  // Sets the value from a linear level; returns the level in dB (the floor
  // for silence). The value is not limited here: the drawing limits it.
  float setLevel(float level, bool wide);
  CView* newCopy() const override { return new LevelMeter(*this); }

 protected:
  LevelMeter(const LevelMeter& other) = default;

 private:
  float floorDb;
  float floorDbWide;
  float floorLevel;
  float floorLevelWide;
};

// A gain meter (1 = no reduction): falls at once, recovers by the step per
// redraw. Starts at no reduction.
class GRMeter : public LevelMeter {
 public:
  GRMeter(const CRect& size, CBitmap* onImage, CBitmap* offImage, int32_t leds,
          int32_t style = kVertical);

  void draw(CDrawContext* context) override;
  CView* newCopy() const override { return new GRMeter(*this); }

 protected:
  GRMeter(const GRMeter& other) = default;
};

// A light that is on while its value is not 0 (NaN counts as on). It takes
// no mouse input, so it never reports its tag.
class OverloadDisplay : public CControl {
 public:
  static constexpr int32_t kTag = kOverloadLightTag;

  OverloadDisplay(const CRect& size, int32_t tag = kTag);

  void draw(CDrawContext* context) override;
  bool isTypeOf(const char* className) const override;
  CView* newCopy() const override;

  CColor onColor = {255, 0, 0, 255};
  CColor offColor = {0, 0, 0, 255};
  // The lit light's core: the on colour seven eighths of the way to white.
  CColor hotCore() const;

 protected:
  OverloadDisplay(const OverloadDisplay& other) = default;
};

}  // namespace hv
