// Controls: views with a value, a tag and a listener.
//
// Rules every control keeps:
// - setValue (the program's way in) never reports; only user gestures call
//   the listener's valueChanged, once per change they make.
// - Every gesture runs between beginEdit and endEdit (the frame passes them
//   to the editor, which tells the host for parameter tags).
// - A changed value makes the control dirty; the frame redraws it at idle.
#pragma once

#include <cstdint>

#include "CView.h"

class CControl;

class CControlListener {
 public:
  virtual ~CControlListener() = default;
  virtual void valueChanged(CControl* control) = 0;
  virtual int32_t controlModifierClicked(CControl* /*control*/, CButtonState /*buttons*/) {
    return 0;
  }
  virtual void controlBeginEdit(CControl* /*control*/) {}
  virtual void controlEndEdit(CControl* /*control*/) {}
};

class CControl : public CView {
 public:
  CControl(const CRect& size, CControlListener* listener = nullptr, int32_t tag = 0,
           CBitmap* background = nullptr);
  ~CControl() override;

  virtual void setValue(float newValue);
  float getValue() const { return value; }
  void setMin(float newMin) { vmin = newMin; }
  float getMin() const { return vmin; }
  void setMax(float newMax) { vmax = newMax; }
  float getMax() const { return vmax; }
  void setDefaultValue(float newDefault) { defaultValue = newDefault; }
  float getDefaultValue() const { return defaultValue; }
  void setTag(int32_t newTag) { tag = newTag; }
  int32_t getTag() const { return tag; }
  void setListener(CControlListener* newListener) { listener = newListener; }
  CControlListener* getListener() const { return listener; }
  // Value step of one wheel notch and of one arrow key (a tenth with Shift).
  void setWheelInc(float increment) { wheelInc = increment; }
  float getWheelInc() const { return wheelInc; }

  // Keeps the value within min..max; NaN becomes min.
  virtual void bounceValue();

  // Edits nest; only the outermost pair reaches the frame and the listener.
  void beginEdit();
  void endEdit();
  bool isEditing() const { return editDepth > 0; }

  bool isDirty() const override;
  void setDirty(bool state = true) override;
  void removed(CFrame* parent) override;
  bool isTypeOf(const char* className) const override;

 protected:
  CControl(const CControl& other);

  // A user gesture that sets one value: begin-edit, the value (bounded), one
  // report when it changed, end-edit. Nothing at all when it did not change.
  void applyUserValue(float newValue);
  // Reports the current value to the listener (once per user change).
  void reportValue();
  // A left click turns a two-state control over (the state it shows): one
  // report between begin-edit and end-edit.
  CMouseEventResult toggleOnClick(const CButtonState& buttons);

  CControlListener* listener;
  int32_t tag;
  float value = 0.0f;
  float drawnValue = 0.0f;  // value at the last redraw
  float defaultValue = 0.5f;
  float vmin = 0.0f;
  float vmax = 1.0f;
  float wheelInc = 0.025f;

 private:
  int32_t editDepth = 0;
};

// Controls whose background is a strip of equal frames stacked vertically.
class IMultiBitmapControl {
 public:
  virtual ~IMultiBitmapControl() = default;
  virtual void setHeightOfOneImage(const CCoord& height) { heightOfOneImage = height; }
  virtual CCoord getHeightOfOneImage() const { return heightOfOneImage; }
  virtual void setNumSubPixmaps(const int32_t& count) { subPixmaps = count; }
  virtual int32_t getNumSubPixmaps() const { return subPixmaps; }
  // Frame height from the control's own height.
  virtual void autoComputeHeightOfOneImage() = 0;

 protected:
  CCoord heightOfOneImage = 0;
  int32_t subPixmaps = 0;
};

namespace hv::gui {

bool sameValue(float a, float b);

// Frame of a strip of `frames` frames that shows value (0..1 maps to the
// first..last frame, rounded to the nearest): values beyond the range give the
// nearest end, NaN gives frame 0.
int32_t frameForValue(float value, int32_t frames);

// The state a two-state control (on/off or movie button) shows, and a click
// turns over: on above 0, as the effects read an on/off switch; NaN is off.
bool showsOn(float value);

// Draws frame `index` of a vertical strip into rect; an index past the frames
// that the image really holds draws the last whole one, so nothing outside
// the image is read.
void drawStripFrame(CDrawContext* context, CBitmap* strip, const CRect& rect, int32_t index,
                    CCoord frameHeight, const CPoint& offset);

}  // namespace hv::gui
