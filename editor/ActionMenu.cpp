/*
 * Builds the logo menu once, in the constructor, placing the settings submenu where the main table
 * holds its null entry. Each press refreshes the submenu's check marks from the global settings
 * before the menu opens. The menu holds the reference created with the submenu and releases it in
 * the destructor.
 */
#include "editor/ActionMenu.h"

#include "core/PluginBase.h"

namespace hv {
namespace {

// nullptr marks the slot that receives the submenu; "-" entries are separators.
constexpr const char* kMainEntries[] = {
    "Save Preset...", "Load Preset...", "-", "Initialize", "-", nullptr /* submenu */, "-", "About",
};
// These entry indices must match the kSetting constants used by updateCheckMarks. The five scale
// entries line up with kScaleSteps.
constexpr const char* kSettingsEntries[] = {
    "Enable +3dB Hard Clip", "Enable Slow Meters", "Enable Mouse Wheel Support", "-",
    "Scale to 100%",         "Scale to 125%",      "Scale to 150%",              "Scale to 175%",
    "Scale to 200%",
};
constexpr float kScaleSteps[] = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f};

}  // namespace

ActionMenu::ActionMenu(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* logo,
                       GlobalSettings* globalSettings)
    : COptionMenu(size, listener, tag, logo, nullptr, 0),
      settings(globalSettings),
      submenu(new COptionMenu(CRect(), listener, kSettingsTag)) {
  for (const char* title : kSettingsEntries) submenu->addEntry(title);
  for (const char* title : kMainEntries) {
    if (title != nullptr)
      addEntry(title);
    else
      addEntry(submenu, "Global Settings");
  }
}

// Releases the reference taken when the submenu was created with new.
ActionMenu::~ActionMenu() { submenu->forget(); }

void ActionMenu::draw(CDrawContext* context) { drawText(context, nullptr); }

void ActionMenu::updateCheckMarks() {
  // Without settings, the marks are left as they are.
  if (settings == nullptr) return;
  submenu->checkEntry(kSettingHardClip, settings->enableHardClip);
  submenu->checkEntry(kSettingSlowMeters, settings->enableSlowMeters);
  submenu->checkEntry(kSettingMouseWheel, enableMouseWheel);
  // Exact comparisons: a scale between the steps (1.375 from the file) checks none.
  const float scale = settings->scalingFactor;
  // kSettingScale100 + step is paired with kScaleSteps[step], so the five scale constants must be
  // consecutive.
  for (int step = 0; step < 5; ++step)
    submenu->checkEntry(kSettingScale100 + step, scale == kScaleSteps[step]);
}

CMouseEventResult ActionMenu::onMouseDown(CPoint& where, const CButtonState& buttons) {
  updateCheckMarks();
  return COptionMenu::onMouseDown(where, buttons);
}

}  // namespace hv
