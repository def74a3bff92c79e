// The skin generator's command line, run for one effect. Each effect has a
// generator of its own, hv-skingen-<effect>: this library linked with that
// effect's window library alone (cmake/HvSkins.cmake builds its main), so
// that a change to one window redraws that effect's skins and no other's.
#pragma once

#include "editor/Layout.h"
#include "editor/SkinDesign.h"

namespace hv::skingen {

struct EffectSkinSource {
  const char* id = nullptr;  // the effect's folder name, "channel"
  const EditorLayout& (*layout)() = nullptr;
  const SkinDesign& (*design)() = nullptr;
};

// The whole run, from main's arguments: an exit status for the build.
int runSkinGenerator(int argc, char** argv, const EffectSkinSource& effect);

}  // namespace hv::skingen
