// The exported entry asks each deliverable's factory for its effect.
#pragma once

#include <cstdlib>
#include <ctime>
#include <new>

#include "vst/AudioEffect.h"

// Defined once per deliverable (its Factory.cpp).
AudioEffect* createEffectInstance(audioMasterCallback audioMaster);

namespace hv {

// Seeds the calling thread's generator with the time and builds the
// effect; null when memory runs out.
template <typename Plugin>
AudioEffect* createInstance(audioMasterCallback audioMaster) {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  try {
    return new (std::nothrow) Plugin(audioMaster);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace hv
