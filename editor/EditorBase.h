// The editor of every effect: one control and one value pop-up per
// parameter, the pop-ups' text style, the meter speed, the shared builder
// that turns the effect's layout table into a frame at the user's scale,
// and the meter refresh of the effects with meters. An effect's editor is
// its layout table and nothing else: `using Editor = EditorFor<editorLayout>;`.
//
// What a view shows comes from the plug-in's parameter rows: a switch
// stands at the position the effect processes (its row's reading), a
// knob's pop-up prints the row's text, and the meters follow the identity's
// meter table (level meters and their lights, then gain-reduction meters, in
// index order) and its LoMeter.
//
// Threads: the plug-in calls setParameter on whichever thread delivered the
// value, the host's automation thread included, possibly while the
// interface thread closes the window. setParameter therefore only records the
// value; the next idle, on the interface thread, shows it on the control and
// its pop-up. Nothing but the interface thread ever touches a view.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "core/EditorHooks.h"
#include "core/GlobalSettings.h"
#include "editor/ControlEditor.h"
#include "editor/Layout.h"
#include "editor/TextStyle.h"

class CView;
class CMovieButton;

namespace hv {

class GRMeter;
class LevelMeter;
class OverloadDisplay;
class ParamDisplay;
class PluginBase;

class EditorBase : public ControlEditor, public EditorHooks {
 public:
  // The font size and the meter speed are fixed here from the plug-in's
  // settings; the scale is read at each open. Registers with the plug-in's
  // editor hooks.
  EditorBase(PluginBase* plugin, const EditorLayout& layout);
  ~EditorBase() override;

  // Builds the layout's frame at the current scale; the host's window is
  // stored last, so the editor counts as open only once every view exists.
  bool open(void* parent) override;
  // Withdraws the window, empties the tables and deletes the frame.
  void close() override;
  // Applies recorded values, then the meters, then shows or hides the active
  // pop-up, then redraws what changed. Nothing without a frame.
  void idle() override;
  // Any thread: records the value for the next idle.
  void setParameter(VstInt32 index, float value) override;
  void* dialogOwnerWindow() override;
  // Also tells the plug-in, which may switch the knob's section on.
  void controlTouched(CControl* control, bool show) override;

  int numParameters() const { return static_cast<int>(controls.size()); }
  CControl* getControl(int index) const;
  ParamDisplay* getDisplay(int index) const;
  // The value the editor shows for a parameter: stored at open, then each
  // applied value; what dependent pop-up texts read.
  float shownValue(int index) const;
  const TextStyle& getTextStyle() const { return style; }
  float getMeterDecay() const { return meterDecay; }
  const EditorLayout& getLayout() const { return layout; }

  const std::vector<OverloadDisplay*>& getOverloadLights() const { return lights; }
  const std::vector<LevelMeter*>& getLevelMeters() const { return levelMeters; }
  const std::vector<GRMeter*>& getReductionMeters() const { return reductionMeters; }
  const std::vector<CMovieButton*>& getScaleImages() const { return scaleImages; }

 protected:
  // Shows a recorded value (interface thread, at idle).
  virtual void applyParameter(int index, float value);

  PluginBase* plugin;
  GlobalSettings* settings;
  std::vector<CControl*> controls;
  std::vector<ParamDisplay*> displays;
  TextStyle style;
  float meterDecay;

 private:
  // Where a knob's pop-up takes its text from.
  struct PopupText {
    const EditorBase* editor = nullptr;
    int index = -1;
    Formatter formatter = nullptr;           // the view's own
    DependentFormatter dependent = nullptr;  // the view's own
    std::array<int, 2> dependsOn{-1, -1};
  };
  static void writePopupText(float value, char* text, void* source);

  void applyPendingParameters();
  void discardPendingParameters();
  void refreshMeters();
  void updateValuePopup();
  CView* createView(const ViewSpec& row, float scale, CBitmap* image, CBitmap* image2);
  void keepMeterView(const ViewSpec& row, CView* view);
  // The value a switch control takes for a stored value: that of the
  // position the effect reads; other controls take the value itself.
  float controlValue(int index, float stored) const;
  float held(int index, float value) const;
  bool dependsOn(const PopupText& text, int index) const;

  const EditorLayout& layout;
  std::vector<float> shown;
  std::vector<PopupText> popupTexts;
  std::vector<OverloadDisplay*> lights;
  std::vector<LevelMeter*> levelMeters;
  std::vector<GRMeter*> reductionMeters;
  std::vector<CMovieButton*> scaleImages;
  std::unique_ptr<std::atomic<float>[]> pendingValues;
  std::unique_ptr<std::atomic<bool>[]> pendingFlags;
  std::atomic<bool> anyPending{false};
  bool idling = false;
};

// An effect's editor: its layout table through the shared builder.
template <const EditorLayout& (*LayoutTable)()>
class EditorFor final : public EditorBase {
 public:
  explicit EditorFor(PluginBase* plugin) : EditorBase(plugin, LayoutTable()) {}
};

}  // namespace hv
