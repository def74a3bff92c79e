// Compiled into every deliverable: the one symbol hosts look for, exported
// also as "main" for old hosts.
#include "core/Entry.h"

#if defined(_WIN32)
#define HV_EXPORT  // exported by the module definition file
#else
#define HV_EXPORT __attribute__((visibility("default")))
#endif

extern "C" HV_EXPORT AEffect* VSTPluginMain(audioMasterCallback audioMaster) {
  try {
    if (audioMaster == nullptr || audioMaster(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0)
      return nullptr;
    AudioEffect* effect = createEffectInstance(audioMaster);
    return effect != nullptr ? effect->getAeffect() : nullptr;
  } catch (...) {
    return nullptr;
  }
}

#if !defined(_WIN32)
// C++ reserves the name main for programs; the assembler name gives the
// shared object its second entry.
extern "C" HV_EXPORT AEffect* vstPluginMainAlias(audioMasterCallback audioMaster) __asm__("main");
extern "C" AEffect* vstPluginMainAlias(audioMasterCallback audioMaster) {
  return VSTPluginMain(audioMaster);
}
#endif
