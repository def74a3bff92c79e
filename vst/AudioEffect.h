// The effect base class: owns the record the host sees, forwards every
// dispatcher opcode to a virtual operation and wraps the host callback.
#pragma once

#include "AEffect.h"

class AEffEditor;

// Only a Windows editor is a real window inside the host's. Elsewhere it
// draws offscreen, so hosts are not offered it (they would open an empty
// window instead of their own controls); the suite's host asks for it
// privately (kHvOffscreenEditorMagic).
#if defined(_WIN32)
inline constexpr bool kEditorOfferedToHosts = true;
#else
inline constexpr bool kEditorOfferedToHosts = false;
#endif

class AudioEffect {
 public:
  AudioEffect(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams);
  // Deletes the editor the effect registered.
  virtual ~AudioEffect();
  AudioEffect(const AudioEffect&) = delete;
  AudioEffect& operator=(const AudioEffect&) = delete;

  AEffect* getAeffect() { return &cEffect; }
  AEffEditor* getEditor() const { return editor; }
  audioMasterCallback getAudioMaster() const { return audioMaster; }

  // Registers the editor (owned from now on) and sets the has-editor flag
  // where hosts are offered the editor (see kEditorOfferedToHosts).
  void setEditor(AEffEditor* newEditor);
  void setNumInputs(VstInt32 inputs) { cEffect.numInputs = inputs; }
  void setNumOutputs(VstInt32 outputs) { cEffect.numOutputs = outputs; }
  void setUniqueID(VstInt32 id) { cEffect.uniqueID = id; }
  void setInitialDelay(VstInt32 delay) { cEffect.initialDelay = delay; }
  void canProcessReplacing(bool state = true) { setFlag(effFlagsCanReplacing, state); }
  void canDoubleReplacing(bool state = true) { setFlag(effFlagsCanDoubleReplacing, state); }
  void programsAreChunks(bool state = true) { setFlag(effFlagsProgramChunks, state); }
  float getSampleRate() const { return sampleRate; }
  // The highest rate that interfaces and hosts offer. Effects size their
  // delay memory for the rate they are given, so a rate far above this one
  // (a host's mistake) would take gigabytes and seconds to clear: the
  // dispatcher ignores it, as it ignores a rate of 0, below 0 or not finite.
  static constexpr float kHighestSampleRate = 768000.0f;
  VstInt32 getBlockSize() const { return blockSize; }

  // Host callback; 0 without a callback.
  VstIntPtr callHost(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                     void* ptr = nullptr, float opt = 0.0f);
  virtual VstInt32 getMasterVersion();
  // Stores the value through setParameter, then tells the host when the
  // index is a parameter's (not an editor command's).
  virtual void setParameterAutomated(VstInt32 index, float value);

  // Operations reached through the dispatcher and the record's functions.
  virtual VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                               float opt);
  virtual void open() {}
  virtual void close() {}
  virtual void suspend() {}
  virtual void resume() {}
  virtual void setSampleRate(float rate) { sampleRate = rate; }
  virtual void setBlockSize(VstInt32 size) { blockSize = size; }
  virtual void processReplacing(float** /*inputs*/, float** /*outputs*/, VstInt32 /*frames*/) {}
  virtual void processDoubleReplacing(double** /*inputs*/, double** /*outputs*/,
                                      VstInt32 /*frames*/) {}
  virtual void setParameter(VstInt32 /*index*/, float /*value*/) {}
  virtual float getParameter(VstInt32 /*index*/) { return 0.0f; }
  virtual void setProgram(VstInt32 program) { curProgram = program; }
  virtual VstInt32 getProgram() { return curProgram; }
  virtual void setProgramName(char* /*name*/) {}
  virtual void getProgramName(char* name) { name[0] = 0; }
  virtual void getParameterLabel(VstInt32 /*index*/, char* label) { label[0] = 0; }
  virtual void getParameterDisplay(VstInt32 /*index*/, char* text) { text[0] = 0; }
  virtual void getParameterName(VstInt32 /*index*/, char* text) { text[0] = 0; }
  virtual VstInt32 getChunk(void** /*data*/, bool /*isPreset*/) { return 0; }
  virtual VstInt32 setChunk(void* /*data*/, VstInt32 /*byteSize*/, bool /*isPreset*/) {
    return 0;
  }
  // Unknown vendor requests go to the editor (see HvExtensions.h).
  virtual VstIntPtr vendorSpecific(VstInt32 index, VstIntPtr value, void* ptr, float opt);

 protected:
  audioMasterCallback audioMaster;
  AEffEditor* editor = nullptr;
  float sampleRate = 44100.0f;
  VstInt32 blockSize = 1024;
  VstInt32 numPrograms;
  VstInt32 numParams;
  VstInt32 curProgram = 0;
  AEffect cEffect{};
  // Set once the suite's host asked for the offscreen editor.
  bool offscreenEditorRequested = false;

  // Editor-side opcodes, kept here so that the dispatcher stays one table.
  virtual VstIntPtr editorOpcode(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                 float opt);
  // Opcodes of the 2.x extension; AudioEffectX answers them.
  virtual VstIntPtr extensionOpcode(VstInt32 /*opcode*/, VstInt32 /*index*/, VstIntPtr /*value*/,
                                    void* /*ptr*/, float /*opt*/) {
    return 0;
  }

 private:
  void setFlag(VstInt32 flag, bool state) {
    cEffect.flags = state ? (cEffect.flags | flag) : (cEffect.flags & ~flag);
  }
};
