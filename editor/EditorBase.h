// The base of every effect's editor: one control and one value pop-up per
// parameter, the pop-ups' text style, the meter speed, and the shared
// builder that turns the effect's layout table into a frame at the user's
// scale.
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

namespace hv {

class ParamDisplay;
class PluginBase;

class EditorBase : public ControlEditor, public EditorHooks {
 public:
  static constexpr int32_t kActionMenuTag = 1000;
  static constexpr int32_t kMeterRangeTag = 1002;

  // The font size and the meter speed are fixed here from the settings; the
  // scale is read at each open. Registers with the plug-in's editor hooks.
  EditorBase(PluginBase* plugin, const float* paramDefaults, GlobalSettings* settings,
             const EditorLayout& layout);
  ~EditorBase() override;

  // Builds the layout's frame at the current scale; the host's window is
  // stored last, so the editor counts as open only once every view exists.
  bool open(void* parent) override;
  // Withdraws the window, empties the tables and deletes the frame.
  void close() override;
  // Applies recorded values, then the meters (metered editors), then shows or
  // hides the active pop-up, then redraws what changed. Nothing without a frame.
  void idle() override;
  // Any thread: records the value for the next idle.
  void setParameter(VstInt32 index, float value) override;
  void* dialogOwnerWindow() override;

  int numParameters() const { return static_cast<int>(controls.size()); }
  CControl* getControl(int index) const;
  ParamDisplay* getDisplay(int index) const;
  const TextStyle& getTextStyle() const { return style; }
  float getMeterDecay() const { return meterDecay; }
  const EditorLayout& getLayout() const { return layout; }

 protected:
  // The formatter user data that a layout row names by its effect-defined id.
  virtual void* formatterUserData(int id);
  // Every view right after the builder added it, for editors that keep
  // pointers to some of them.
  virtual void viewCreated(const ViewSpec& row, CView* view);
  // Shows a recorded value (interface thread, at idle).
  virtual void applyParameter(int index, float value);
  // Idle step of the metered editors.
  virtual void refreshMeters() {}
  // Redraws the pop-ups whose formatter reads the user data of that id, after
  // the effect changed what it points to.
  void redrawPopups(int userDataId);

  PluginBase* plugin;
  GlobalSettings* settings;
  std::vector<CControl*> controls;
  std::vector<ParamDisplay*> displays;
  TextStyle style;
  const float* paramDefaults;
  float meterDecay;

 private:
  void applyPendingParameters();
  void discardPendingParameters();
  void updateValuePopup();
  CView* createView(const ViewSpec& row, float scale, CBitmap* image, CBitmap* image2);

  const EditorLayout& layout;
  std::unique_ptr<std::atomic<float>[]> pendingValues;
  std::unique_ptr<std::atomic<bool>[]> pendingFlags;
  std::atomic<bool> anyPending{false};
  bool idling = false;
};

}  // namespace hv
