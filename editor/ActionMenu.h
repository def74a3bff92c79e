// The logo button: a menu with the preset commands, Initialize, the
// "Global Settings" submenu and About. A pick reaches the plug-in as command
// 1000 (main menu) or 1001 (submenu) with the entry's index as the value.
#pragma once

#include "COptionMenu.h"
#include "core/CommandTags.h"
#include "core/GlobalSettings.h"

namespace hv {

class ActionMenu : public COptionMenu {
 public:
  static constexpr int32_t kSettingsTag = kActionGlobalSettings;

  ActionMenu(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* logo,
             GlobalSettings* settings);
  ~ActionMenu() override;

  // Only the logo: never the title of the last pick.
  void draw(CDrawContext* context) override;
  // Puts the settings' check marks on the submenu, then pops the menu up.
  CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

  COptionMenu* getSettingsMenu() const { return submenu; }

 private:
  void updateCheckMarks();

  GlobalSettings* settings;
  COptionMenu* submenu;
};

}  // namespace hv
