#include "editor/EditorBase.h"

#include <algorithm>
#include <cctype>

#include "CFrame.h"
#include "CSwitches.h"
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
constexpr float kSlowMeterDecay = 0.01f;
constexpr float kFastMeterDecay = 0.08f;

bool sameName(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a != 0 && *b != 0; ++a, ++b) {
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
      return false;
  }
  return *a == *b;
}

ERect toERect(const CRect& r) {
  return ERect{static_cast<VstInt16>(r.top), static_cast<VstInt16>(r.left),
               static_cast<VstInt16>(r.bottom), static_cast<VstInt16>(r.right)};
}

}  // namespace

EditorBase::EditorBase(PluginBase* owner, const float* defaults, GlobalSettings* globalSettings,
                       const EditorLayout& editorLayout)
    : ControlEditor(owner),
      plugin(owner),
      settings(globalSettings),
      controls(static_cast<size_t>(owner->numParameters()), nullptr),
      displays(static_cast<size_t>(owner->numParameters()), nullptr),
      paramDefaults(defaults),
      meterDecay(globalSettings->enableSlowMeters ? kSlowMeterDecay : kFastMeterDecay),
      layout(editorLayout),
      pendingValues(std::make_unique<std::atomic<float>[]>(controls.size())),
      pendingFlags(std::make_unique<std::atomic<bool>[]>(controls.size())) {
  setKnobMode(kLinearMode);
  style.fontSize = static_cast<int32_t>(static_cast<float>(kDefaultFontSize) *
                                        static_cast<float>(globalSettings->scalingFactor));
  rect = toERect(windowRect(layout, settings->scalingFactor));
  plugin->attachEditorHooks(this);
}

EditorBase::~EditorBase() {
  if (frame != nullptr) close();
  if (plugin->getEditorHooks() == this) plugin->attachEditorHooks(nullptr);
}

CControl* EditorBase::getControl(int index) const {
  return static_cast<unsigned>(index) < controls.size() ? controls[static_cast<size_t>(index)] : nullptr;
}

ParamDisplay* EditorBase::getDisplay(int index) const {
  return static_cast<unsigned>(index) < displays.size() ? displays[static_cast<size_t>(index)] : nullptr;
}

void* EditorBase::dialogOwnerWindow() { return systemWindow.load(std::memory_order_acquire); }

void* EditorBase::formatterUserData(int /*id*/) { return nullptr; }

void EditorBase::viewCreated(const ViewSpec& /*row*/, CView* /*view*/) {}

bool EditorBase::open(void* parent) {
  if (frame != nullptr) close();
  // The views start from the stored values; older recordings are stale.
  discardPendingParameters();
  const float scale = settings->scalingFactor;

  std::vector<CBitmap*> images;
  images.reserve(layout.skins.size());
  for (const char* name : layout.skins) images.push_back(new Bitmap(name, scale));
  auto image = [&](const char* name) -> CBitmap* {
    for (size_t i = 0; i < layout.skins.size(); ++i)
      if (sameName(layout.skins[i], name)) return images[i];
    return nullptr;
  };

  const CRect window = windowRect(layout, scale);
  rect = toERect(window);
  auto* newFrame = new CFrame(window, parent, this);
  newFrame->setBackground(image("Background"));
  for (const ViewSpec& row : layout.views) {
    CView* view = createView(row, scale, image(row.skin), image(row.skin2));
    if (view == nullptr) continue;
    newFrame->addView(view);
    if (auto* knob = dynamic_cast<ParamKnob*>(view)) {
      // The pop-up comes right after its knob, above it in drawing order.
      auto* popup = new ParamDisplay(popupRect(view->getViewSize(), scale), style, knob->getValue());
      if (row.formatterWithData != nullptr)
        popup->setStringConvert(row.formatterWithData, formatterUserData(row.userData));
      else if (row.formatter != nullptr)
        popup->setStringConvert(row.formatter);
      displays[static_cast<size_t>(row.tag)] = popup;
      newFrame->addView(popup);
    }
    viewCreated(row, view);
  }
  // The views hold their own references: each image lives until its last view goes.
  for (CBitmap* bitmap : images) bitmap->forget();

  frame = newFrame;
  return AEffGUIEditor::open(parent);
}

CView* EditorBase::createView(const ViewSpec& row, float scale, CBitmap* image, CBitmap* image2) {
  const CRect where = scaleRect(row.rect, scale);
  const bool isParameter = static_cast<unsigned>(row.tag) < controls.size();
  auto registered = [&](CControl* control) {
    if (isParameter) controls[static_cast<size_t>(row.tag)] = control;
    return control;
  };
  auto storedValue = [&] { return isParameter ? plugin->getParameter(row.tag) : 0.0f; };

  switch (row.kind) {
    case ViewKind::Knob: {
      if (!isParameter) return nullptr;
      return registered(new ParamKnob(where, this, row.tag, image, storedValue(),
                                      paramDefaults[row.tag]));
    }
    case ViewKind::OnOffButton: {
      auto* button = new COnOffButton(where, this, row.tag, image, 0);
      button->setValue(storedValue());
      return registered(button);
    }
    case ViewKind::VerticalSwitch: {
      const int32_t positions = row.positions > 1 ? row.positions : 2;
      const CCoord frameHeight =
          row.subImageHeight > 0
              ? scaleEdge(row.subImageHeight, scale)
              : (image != nullptr ? image->getHeight() / positions : where.height());
      auto* selector = new CVerticalSwitch(where, this, row.tag, positions, frameHeight, positions,
                                           image, CPoint(0, 0));
      selector->setValue(storedValue());
      return registered(selector);
    }
    case ViewKind::MovieButton: {
      const int frameHeight = row.subImageHeight > 0 ? row.subImageHeight : row.rect.height();
      auto* button =
          new CMovieButton(where, this, row.tag, scaleEdge(frameHeight, scale), image, CPoint(0, 0));
      // The meter-range images (tag 1002) show LoMeter, the last parameter.
      if (row.tag == kMeterRangeTag)
        button->setValue(plugin->getParameter(plugin->numParameters() - 1));
      else
        button->setValue(storedValue());
      return registered(button);
    }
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

void EditorBase::close() {
  std::fill(controls.begin(), controls.end(), nullptr);
  std::fill(displays.begin(), displays.end(), nullptr);
  AEffGUIEditor::close();
}

void EditorBase::setParameter(VstInt32 index, float value) {
  if (static_cast<unsigned>(index) >= controls.size()) return;
  const auto slot = static_cast<size_t>(index);
  pendingValues[slot].store(value, std::memory_order_relaxed);
  pendingFlags[slot].store(true, std::memory_order_release);
  anyPending.store(true, std::memory_order_release);
}

void EditorBase::discardPendingParameters() {
  anyPending.store(false, std::memory_order_relaxed);
  for (size_t i = 0; i < controls.size(); ++i) pendingFlags[i].store(false, std::memory_order_relaxed);
}

void EditorBase::applyPendingParameters() {
  if (!anyPending.exchange(false, std::memory_order_acquire)) return;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (!pendingFlags[i].exchange(false, std::memory_order_acquire)) continue;
    applyParameter(static_cast<int>(i), pendingValues[i].load(std::memory_order_relaxed));
  }
}

void EditorBase::applyParameter(int index, float value) {
  if (CControl* control = getControl(index)) control->setValue(value);
  if (CControl* display = getDisplay(index)) display->setValue(value);
}

void EditorBase::redrawPopups(int userDataId) {
  for (const ViewSpec& row : layout.views) {
    if (row.kind != ViewKind::Knob || row.userData != userDataId) continue;
    if (ParamDisplay* popup = getDisplay(row.tag)) popup->setDirty();
  }
}

void EditorBase::updateValuePopup() {
  if (ParamDisplay* popup = getDisplay(activeTag)) popup->setVisible(showValue);
}

void EditorBase::idle() {
  if (frame == nullptr || idling) return;
  idling = true;
  applyPendingParameters();
  refreshMeters();
  updateValuePopup();
  idling = false;
  AEffGUIEditor::idle();
}

}  // namespace hv
