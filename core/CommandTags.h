// The tags of the views that carry editor commands rather than parameters,
// used by the core, the editor and the layout tables alike. The first three
// are the indices beyond the parameters that reach setParameter.
#pragma once

#include <cstdint>

namespace hv {

enum CommandTag : int32_t {
  kActionMenu = 1000,            // the logo menu
  kActionGlobalSettings = 1001,  // its "Global Settings" submenu
  kActionMeterToggle = 1002,     // the meter-range scale images (effects with meters)
  kOverloadLightTag = 1003,      // the overload lights, which never send
};

// Logo menu entries (command 1000) and submenu entries (command 1001).
enum MenuEntry : int {
  kMenuSavePreset = 0,
  kMenuLoadPreset = 1,
  kMenuInitialize = 3,
  kMenuGlobalSettings = 5,
  kMenuAbout = 7,
};
enum SettingsEntry : int {
  kSettingHardClip = 0,
  kSettingSlowMeters = 1,
  kSettingMouseWheel = 2,
  kSettingScale100 = 4,  // 4..8: 100 % to 200 % in steps of 25 %
  kSettingScale200 = 8,
};

}  // namespace hv
