/*
 * Builds the editor window from a layout table and keeps its views in step with the plug-in. open
 * creates every view and registers parameter controls and pop-ups by tag. setParameter only
 * records values in atomic slots, and idle applies them later, refreshes the meters and shows or
 * hides the active pop-up. close clears every cached view pointer before the base close. Pop-up
 * texts are formatted from the shown values, including the values of the parameters each formatter
 * reads.
 */
#include "editor/EditorBase.h"

#include <algorithm>

#include "CFrame.h"
#include "CSwitches.h"
#include "base/Text.h"
#include "core/PluginBase.h"
#include "editor/ActionMenu.h"
#include "editor/Bitmap.h"
#include "editor/Meters.h"
#include "editor/ParamDisplay.h"
#include "editor/ParamKnob.h"
#include "editor/Scaling.h"

namespace hv {
namespace {

constexpr int32_t kMeterLeds = 48;
constexpr int32_t kDefaultFontSize = 12;
// These are the steps given to each meter's setDecreaseStepValue; the slow setting picks the
// smaller one.
constexpr float kSlowMeterDecay = 0.01f;
constexpr float kFastMeterDecay = 0.08f;

// ERect takes top, left, bottom, right, each narrowed to VstInt16.
ERect toERect(const CRect& r) {
  return ERect{static_cast<VstInt16>(r.top), static_cast<VstInt16>(r.left),
               static_cast<VstInt16>(r.bottom), static_cast<VstInt16>(r.right)};
}

}  // namespace

// controls, displays, shown, popupTexts and the pending slots each hold one entry per parameter,
// so any tag below numParameters indexes all of them. meterDecay is read from the settings only
// here, at construction.
EditorBase::EditorBase(PluginBase* owner, const EditorLayout& editorLayout)
    : ControlEditor(owner),
      plugin(owner),
      settings(&owner->globalSettings()),
      controls(static_cast<size_t>(owner->numParameters()), nullptr),
      displays(static_cast<size_t>(owner->numParameters()), nullptr),
      meterDecay(settings->enableSlowMeters ? kSlowMeterDecay : kFastMeterDecay),
      layout(editorLayout),
      shown(controls.size(), 0.0f),
      popupTexts(controls.size()),
      pendingValues(std::make_unique<std::atomic<float>[]>(controls.size())),
      pendingFlags(std::make_unique<std::atomic<bool>[]>(controls.size())) {
  setKnobMode(kLinearMode);
  // For example, a scale of 1.5 gives an 18-point font.
  style.fontSize = static_cast<int32_t>(static_cast<float>(kDefaultFontSize) *
                                        static_cast<float>(settings->scalingFactor));
  // rect is set before any open, so the editor reports its scaled size from the start.
  rect = toERect(windowRect(layout, settings->scalingFactor));
  plugin->attachEditorHooks(this);
}

EditorBase::~EditorBase() {
  if (frame != nullptr) close();
  // The hook is detached only if it still points here, so an editor registered later keeps its
  // hook.
  if (plugin->getEditorHooks() == this) plugin->attachEditorHooks(nullptr);
}

// The unsigned cast sends negative indices above size, so one comparison rejects both ends. An
// unregistered tag gives nullptr.
CControl* EditorBase::getControl(int index) const {
  return static_cast<unsigned>(index) < controls.size() ? controls[static_cast<size_t>(index)] : nullptr;
}

ParamDisplay* EditorBase::getDisplay(int index) const {
  return static_cast<unsigned>(index) < displays.size() ? displays[static_cast<size_t>(index)] : nullptr;
}

float EditorBase::shownValue(int index) const {
  return static_cast<unsigned>(index) < shown.size() ? shown[static_cast<size_t>(index)] : 0.0f;
}

void* EditorBase::dialogOwnerWindow() { return systemWindow.load(std::memory_order_acquire); }

void EditorBase::controlTouched(CControl* control, bool show) {
  ControlEditor::controlTouched(control, show);
  plugin->parameterTouched(control->getTag());
}

// Held to 0..1, with a NaN read as the parameter's default.
float EditorBase::held(int index, float value) const { return holdValue(value, plugin->defaultValue(index)); }

// A switch shows the value of the position its stored value selects, worked out from both the raw
// and the held value. Non-parameters and continuous parameters pass the stored value through.
float EditorBase::controlValue(int index, float stored) const {
  if (!plugin->isParameter(index)) return stored;
  const SwitchReading& reading = plugin->parameter(index).reading;
  if (!reading.isSwitch()) return stored;
  return reading.valueOf(reading.position(stored, held(index, stored)));
}

// Called by the pop-up with the PopupText registered in open. Rows with their own formatter read
// the row's dependsOn list. Otherwise, the parameter's entry supplies both the list and the text.
// Each dependency is the held shown value of that parameter, or 0 when the index is not a
// parameter.
void EditorBase::writePopupText(float value, char* text, void* source) {
  const auto& popup = *static_cast<const PopupText*>(source);
  const EditorBase& editor = *popup.editor;
  const float heldValue = editor.held(popup.index, value);
  float dependencies[2] = {};
  const std::array<int, 2>& dependsOn =
      popup.formatter != nullptr || popup.dependent != nullptr ? popup.dependsOn
                                                               : editor.plugin->parameter(popup.index).dependsOn;
  for (size_t k = 0; k < dependsOn.size(); ++k) {
    const int other = dependsOn[k];
    if (editor.plugin->isParameter(other)) dependencies[k] = editor.held(other, editor.shownValue(other));
  }
  // A dependent formatter takes precedence over a plain formatter.
  if (popup.dependent != nullptr) {
    popup.dependent(heldValue, dependencies, text);
  } else if (popup.formatter != nullptr) {
    popup.formatter(heldValue, text);
  } else {
    writeRowText(editor.plugin->parameter(popup.index), value, heldValue, dependencies, text);
  }
}

// The list is chosen the same way as in writePopupText, so a pop-up is marked dirty exactly when
// its text reads that index.
bool EditorBase::dependsOn(const PopupText& text, int index) const {
  const std::array<int, 2>& dependsOn = text.formatter != nullptr || text.dependent != nullptr
                                            ? text.dependsOn
                                            : plugin->parameter(text.index).dependsOn;
  return std::find(dependsOn.begin(), dependsOn.end(), index) != dependsOn.end();
}

// Reopening closes the old frame first, which clears the cached view pointers.
bool EditorBase::open(void* parent) {
  if (frame != nullptr) close();
  // The views start from the stored values; older recordings are stale.
  discardPendingParameters();
  // The pending values were discarded, so shown starts from the plug-in's stored values.
  for (size_t i = 0; i < shown.size(); ++i) shown[i] = plugin->getParameter(static_cast<VstInt32>(i));
  const float scale = settings->scalingFactor;

  std::vector<CBitmap*> images;
  images.reserve(layout.skins.size());
  // One Bitmap per skin name, scaled once and shared by every view that names it.
  for (const char* name : layout.skins) images.push_back(new Bitmap(name, scale));
  // Names are matched ignoring case. A null or unknown name gives nullptr, for example a row with
  // no second skin.
  auto image = [&](const char* name) -> CBitmap* {
    for (size_t i = 0; i < layout.skins.size(); ++i)
      if (name != nullptr && sameTextIgnoringCase(layout.skins[i], name)) return images[i];
    return nullptr;
  };

  const CRect window = windowRect(layout, scale);
  rect = toERect(window);
  auto* newFrame = new CFrame(window, parent, this);
  newFrame->setBackground(image("Background"));
  for (const ViewSpec& row : layout.views) {
    CView* view = createView(row, scale, image(row.skin), image(row.skin2));
    // Rows that create nothing are skipped, for example a knob whose tag is not a parameter.
    if (view == nullptr) continue;
    newFrame->addView(view);
    if (auto* knob = dynamic_cast<ParamKnob*>(view)) {
      // The pop-up comes right after its knob, above it in drawing order.
      auto* popup = new ParamDisplay(popupRect(view->getViewSize(), scale), style, knob->getValue());
      // row.tag is in range here, because createView builds a ParamKnob only for a parameter tag.
      PopupText& text = popupTexts[static_cast<size_t>(row.tag)];
      text = {this, row.tag, row.formatter, row.dependentFormatter, row.dependsOn};
      // The pop-up keeps a pointer to this slot, which stays valid because popupTexts is sized
      // once in the constructor.
      popup->setStringConvert(&EditorBase::writePopupText, &text);
      displays[static_cast<size_t>(row.tag)] = popup;
      newFrame->addView(popup);
    }
    keepMeterView(row, view);
  }
  // The views hold their own references: each image lives until its last view goes.
  for (CBitmap* bitmap : images) bitmap->forget();

  frame = newFrame;
  return AEffGUIEditor::open(parent);
}

CView* EditorBase::createView(const ViewSpec& row, float scale, CBitmap* image, CBitmap* image2) {
  const CRect where = scaleRect(row.rect, scale);
  // Action and meter tags lie outside the parameter range. Their views are created but not
  // registered, and they start at 0.
  const bool isParameter = static_cast<unsigned>(row.tag) < controls.size();
  auto registered = [&](CControl* control) {
    if (isParameter) controls[static_cast<size_t>(row.tag)] = control;
    return control;
  };
  auto startValue = [&] { return isParameter ? controlValue(row.tag, shownValue(row.tag)) : 0.0f; };

  switch (row.kind) {
    case ViewKind::Knob: {
      if (!isParameter) return nullptr;
      return registered(new ParamKnob(where, this, row.tag, image, startValue(), plugin->defaultValue(row.tag)));
    }
    case ViewKind::OnOffButton: {
      auto* button = new COnOffButton(where, this, row.tag, image, 0);
      button->setValue(startValue());
      return registered(button);
    }
    case ViewKind::VerticalSwitch: {
      // Fewer than two positions are treated as two.
      const int32_t positions = row.positions > 1 ? row.positions : 2;
      // The frame height comes from the row, scaled. Failing that, the image is split evenly by
      // positions; failing that, the view height is used. For example, a 120 px image with 3
      // positions gives 40.
      const CCoord frameHeight =
          row.subImageHeight > 0
              ? scaleEdge(row.subImageHeight, scale)
              : (image != nullptr ? image->getHeight() / positions : where.height());
      auto* selector = new CVerticalSwitch(where, this, row.tag, positions, frameHeight, positions,
                                           image, CPoint(0, 0));
      selector->setValue(startValue());
      return registered(selector);
    }
    case ViewKind::MovieButton: {
      const int frameHeight = row.subImageHeight > 0 ? row.subImageHeight : row.rect.height();
      auto* button =
          new CMovieButton(where, this, row.tag, scaleEdge(frameHeight, scale), image, CPoint(0, 0));
      // The meter-range images show LoMeter as the meters read it.
      const int loMeter = plugin->effectInfo().loMeter;
      if (row.tag == kActionMeterToggle)
        button->setValue(loMeter >= 0 ? controlValue(loMeter, shownValue(loMeter)) : 0.0f);
      else
        button->setValue(startValue());
      return registered(button);
    }
    // Meters are not registered in controls; keepMeterView keeps them for refreshMeters.
    case ViewKind::LevelMeter: {
      auto* meter = new LevelMeter(where, image, image2, kMeterLeds, kVertical);
      meter->setDecreaseStepValue(meterDecay);
      return meter;
    }
    case ViewKind::GRMeter: {
      auto* meter = new GRMeter(where, image, image2, kMeterLeds, kVertical);
      meter->setDecreaseStepValue(meterDecay);
      return meter;
    }
    case ViewKind::OverloadDisplay:
      return new OverloadDisplay(where, row.tag);
    case ViewKind::ActionMenu:
      return new ActionMenu(where, this, row.tag, image, settings);
  }
  return nullptr;
}

// Views are kept in layout order. refreshMeters pairs that order with meter order, so the i-th
// light or level meter shows the i-th Level meter.
void EditorBase::keepMeterView(const ViewSpec& row, CView* view) {
  switch (row.kind) {
    case ViewKind::OverloadDisplay:
      lights.push_back(static_cast<OverloadDisplay*>(view));
      break;
    case ViewKind::LevelMeter:
      levelMeters.push_back(static_cast<LevelMeter*>(view));
      break;
    case ViewKind::GRMeter:
      reductionMeters.push_back(static_cast<GRMeter*>(view));
      break;
    case ViewKind::MovieButton:
      if (row.tag == kActionMeterToggle) scaleImages.push_back(static_cast<CMovieButton*>(view));
      break;
    default:
      break;
  }
}

void EditorBase::close() {
  // Every cached pointer is cleared before the base close releases the frame, so nothing still
  // refers to its views.
  std::fill(controls.begin(), controls.end(), nullptr);
  std::fill(displays.begin(), displays.end(), nullptr);
  lights.clear();
  levelMeters.clear();
  reductionMeters.clear();
  scaleImages.clear();
  AEffGUIEditor::close();
}

// Indices out of range are ignored. The value is stored first and the flag is then set with
// release, so an acquire exchange that sees the flag also sees the value. Only the last value per
// slot since the previous idle is applied.
void EditorBase::setParameter(VstInt32 index, float value) {
  if (static_cast<unsigned>(index) >= controls.size()) return;
  const auto slot = static_cast<size_t>(index);
  pendingValues[slot].store(value, std::memory_order_relaxed);
  pendingFlags[slot].store(true, std::memory_order_release);
  anyPending.store(true, std::memory_order_release);
}

// Drops the recorded values without applying them.
void EditorBase::discardPendingParameters() {
  anyPending.store(false, std::memory_order_relaxed);
  for (size_t i = 0; i < controls.size(); ++i) pendingFlags[i].store(false, std::memory_order_relaxed);
}

void EditorBase::applyPendingParameters() {
  // anyPending is cleared before the scan, so a setParameter that lands during the loop sets it
  // again and is taken at the next idle.
  if (!anyPending.exchange(false, std::memory_order_acquire)) return;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (!pendingFlags[i].exchange(false, std::memory_order_acquire)) continue;
    applyParameter(static_cast<int>(i), pendingValues[i].load(std::memory_order_relaxed));
  }
}

// The control gets the switch-mapped value and the pop-up the raw value. Pop-ups that read this
// parameter are then redrawn.
void EditorBase::applyParameter(int index, float value) {
  shown[static_cast<size_t>(index)] = value;
  if (CControl* control = getControl(index)) control->setValue(controlValue(index, value));
  if (CControl* display = getDisplay(index)) display->setValue(value);
  // Pop-ups whose text reads this parameter.
  for (size_t i = 0; i < popupTexts.size(); ++i) {
    if (displays[i] != nullptr && dependsOn(popupTexts[i], index)) displays[i]->setDirty();
  }
}

void EditorBase::refreshMeters() {
  const EffectInfo& info = plugin->effectInfo();
  if (!info.hasMeters()) return;
  // Each read resets its meter, so every shown meter is read exactly once,
  // in increasing order; meters no view shows are left alone.
  std::array<float, MeterExchange::kMeters> level{};
  std::array<int, MeterExchange::kMeters> levelIndex{};
  std::array<int, MeterExchange::kMeters> reductionIndex{};
  size_t levels = 0;
  size_t reductions = 0;
  // The loop is bounded by both the effect's meter list and the exchange size.
  for (size_t k = 0; k < info.meters.size() && k < level.size(); ++k) {
    if (info.meters[k] == MeterKind::Unshown) continue;
    level[k] = plugin->getMeterLevel(static_cast<int>(k));
    // Level meters and reduction meters get separate index lists, each in meter order.
    if (info.meters[k] == MeterKind::Level)
      levelIndex[levels++] = static_cast<int>(k);
    else
      reductionIndex[reductions++] = static_cast<int>(k);
  }

  // No hold: a light shows the last idle period only. NaN and exactly 1.0 stay dark.
  for (size_t i = 0; i < lights.size() && i < levels; ++i)
    lights[i]->setValue(level[static_cast<size_t>(levelIndex[i])] > 1.0f ? 1.0f : 0.0f);

  // The LoMeter switch chooses the wide range for both the meters and the range images.
  const bool wide = info.loMeter >= 0 && plugin->isOn(info.loMeter);
  for (CMovieButton* image : scaleImages) image->setValue(wide ? 1.0f : 0.0f);

  // Surplus views beyond the available meters, or surplus meters beyond the views, are left alone.
  for (size_t i = 0; i < levelMeters.size() && i < levels; ++i)
    levelMeters[i]->setLevel(level[static_cast<size_t>(levelIndex[i])], wide);
  for (size_t i = 0; i < reductionMeters.size() && i < reductions; ++i)
    reductionMeters[i]->setLevel(level[static_cast<size_t>(reductionIndex[i])], wide);
}

void EditorBase::updateValuePopup() {
  // Nothing happens when the active tag has no pop-up.
  if (ParamDisplay* popup = getDisplay(activeTag)) popup->setVisible(showValue);
}

void EditorBase::idle() {
  // idling stops a nested call from running the updates again while one is in progress.
  if (frame == nullptr || idling) return;
  idling = true;
  applyPendingParameters();
  refreshMeters();
  updateValuePopup();
  idling = false;
  // The base idle runs after the views have been updated.
  AEffGUIEditor::idle();
}

}  // namespace hv
