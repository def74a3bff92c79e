// The effects whose layout and design the generator was linked with. The
// build generates the list from the registered skin sources: every effect
// folder's hv_<effect>_window and the test deliverable's (cmake/HvSkins.cmake).
#pragma once

#include <span>
#include <string_view>

#include "editor/Layout.h"
#include "editor/SkinDesign.h"

namespace hv::skingen {

struct EffectSkinSource {
  const char* id = nullptr;  // the effect's folder name, "channel"
  const EditorLayout& (*layout)() = nullptr;
  const SkinDesign& (*design)() = nullptr;
};

std::span<const EffectSkinSource> registeredEffects();
const EffectSkinSource* findEffect(std::string_view id);

}  // namespace hv::skingen
