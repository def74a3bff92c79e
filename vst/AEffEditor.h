// The editor interface a plug-in hands to the host: window rectangle,
// open and close inside the host's window, idle, keys and knob mode.
#pragma once

#include <atomic>

#include "AEffect.h"

class AudioEffect;

class AEffEditor {
 public:
  explicit AEffEditor(AudioEffect* effect) : effect(effect) {}
  virtual ~AEffEditor() = default;
  AEffEditor(const AEffEditor&) = delete;
  AEffEditor& operator=(const AEffEditor&) = delete;

  virtual AudioEffect* getEffect() { return effect; }
  virtual bool getRect(ERect** rect) {
    *rect = nullptr;
    return false;
  }
  virtual bool open(void* ptr) {
    systemWindow = ptr;
    return false;
  }
  virtual void close() { systemWindow = nullptr; }
  // Only the host's window is published across threads: a setParameter from
  // the automation thread asks isOpen while the interface thread may close.
  virtual bool isOpen() { return systemWindow.load(std::memory_order_acquire) != nullptr; }
  virtual void idle() {}
  virtual bool onKeyDown(VstKeyCode& /*keyCode*/) { return false; }
  virtual bool onKeyUp(VstKeyCode& /*keyCode*/) { return false; }
  virtual bool onWheel(float /*distance*/) { return false; }
  virtual bool setKnobMode(VstInt32 /*mode*/) { return false; }
  // Private extensions of the suite's own host (HvExtensions.h); 0 = not served.
  virtual VstIntPtr vendorSpecific(VstInt32 /*index*/, VstIntPtr /*value*/, void* /*ptr*/,
                                   float /*opt*/) {
    return 0;
  }

 protected:
  AudioEffect* effect;
  std::atomic<void*> systemWindow{nullptr};
};
