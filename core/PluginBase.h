// The effect base of every deliverable: the parameter store and its
// commands, the single program, the global settings, the host's queries,
// the meter exchange, and the operations through which the process loop,
// the editor and the meters reach the effect. The per-frame loop itself is
// FrameLoop (core/FrameLoop.h), resolved for each effect's own class.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "core/CommandTags.h"
#include "core/EffectInfo.h"
#include "core/GlobalSettings.h"
#include "core/InputGuard.h"
#include "core/MeterExchange.h"
#include "core/Parameters.h"
#include "core/Relaxed.h"
#include "vst/AudioEffectX.h"

namespace hv {

class EditorHooks;

// The output clip limit: the float nearest to 1.41254.
constexpr float kClipLimit = 1.41254f;

// One sample through the output clip: beyond the limits it is the limit, NaN
// the negative one.
inline float clipSample(float x) {
  if (std::fabs(x) < kClipLimit) return x;
  return x >= kClipLimit ? kClipLimit : -kClipLimit;
}

class PluginBase : public AudioEffectX {
 public:
  // Fills values, defaults, keys and names from the effect's table; sends
  // nothing through setParameter.
  PluginBase(audioMasterCallback audioMaster, const EffectInfo& info);
  // Deletes the editor while the plug-in it reads and registers with is whole.
  ~PluginBase() override;

  const EffectInfo& effectInfo() const { return info; }
  int numParameters() const { return info.numParams(); }
  // The row of a parameter index (0..N-1).
  const ParamSpec& parameter(int index) const { return rows[index]; }
  bool isParameter(VstInt32 index) const {
    return static_cast<unsigned>(index) < static_cast<unsigned>(info.numParams());
  }

  // The store. A value stays as it arrived, also outside 0..1.
  float storedValue(int index) const { return values[index]; }
  // Writes the store only: presets and Initialize re-send afterwards.
  void storeValue(int index, float value) {
    values[index] = value;
    countStore();
  }
  // How many writes the store has taken: the audio code sees from one
  // reading to the next whether any value may have changed. A reader that
  // sees a new count also sees the values written before it.
  uint32_t storeCount() const { return stores.load(std::memory_order_acquire); }
  float defaultValue(int index) const { return parameter(index).defaultValue; }
  // What the audio code, the laws and the texts read: the stored value held
  // to 0..1, NaN as the parameter's default. Within 0..1 the stored value.
  float heldValue(int index) const { return holdValue(values[index], defaultValue(index)); }
  // The held value through the row's law.
  float units(int index) const { return unitsFor(index, values[index]); }
  // The same for a value as parameter `index` would store it.
  float unitsFor(int index, float stored) const {
    const ParamSpec& row = parameter(index);
    const float held = holdValue(stored, row.defaultValue);
    return row.law != nullptr ? row.law(held) : held;
  }
  // A switch's position as the effect processes it (the row's reading).
  int position(int index) const { return parameter(index).reading.position(values[index], heldValue(index)); }
  bool isOn(int index) const { return position(index) != 0; }
  // The same reads with the row taken from the effect's constexpr table at
  // compile time, so that its law and reading are bound into the code rather
  // than looked up: for what the audio code reads on every frame.
  template <const auto& Table, int Index>
  float unitsOf() const {
    constexpr Law law = Table[Index].law;
    // A plain `if` on the constant: the sanitizer builds keep null-pointer
    // checks, which makes a function's address no constant expression.
    if (law == nullptr) return heldValue(Index);
    return law(heldValue(Index));
  }
  template <const auto& Table, int Index>
  int positionOf() const {
    return positionAt<Table[Index].reading, Table[Index].defaultValue>(Index);
  }
  // A switch whose reading and default are known at compile time at a
  // run-time index: a row that a shared base finds at different indices in
  // the tables of its effects.
  template <SwitchReading Reading, float Default>
  int positionAt(int index) const {
    const float stored = values[index];
    if constexpr (Reading.rule == SwitchReading::Rule::OnAboveZero) {
      // The held value is above 0 exactly when the stored one is, but for
      // NaN, which reads as the default.
      if constexpr (Default > 0.0f) {
        return !(stored <= 0.0f) ? 1 : 0;
      } else {
        return stored > 0.0f ? 1 : 0;
      }
    } else {
      return Reading.position(stored, holdValue(stored, Default));
    }
  }
  template <const auto& Table, int Index>
  bool isOnOf() const {
    return positionOf<Table, Index>() != 0;
  }
  // The text of a parameter as the host and the pop-ups show it, from the
  // held values; false when the row has none (the effect writes it).
  bool parameterText(int index, char* text) const;

  GlobalSettings& globalSettings() { return settings; }
  const GlobalSettings& globalSettings() const { return settings; }
  const char* currentProgramName() const { return programName; }
  // The editor registers itself while it exists.
  void attachEditorHooks(EditorHooks* hooks) { editorHooks = hooks; }
  EditorHooks* getEditorHooks() const { return editorHooks; }

  // Host operations.
  void suspend() override;
  void resume() override;
  void setParameter(VstInt32 index, float value) override;
  float getParameter(VstInt32 index) override;
  void getParameterDisplay(VstInt32 index, char* text) override;
  VstInt32 getProgram() override;
  void setProgram(VstInt32 program) override;
  void setProgramName(char* name) override;
  void getProgramName(char* name) override;
  bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) override;
  void getParameterName(VstInt32 index, char* text) override;
  void getParameterLabel(VstInt32 index, char* label) override;
  bool canParameterBeAutomated(VstInt32 index) override;
  bool getInputProperties(VstInt32 index, VstPinProperties* properties) override;
  bool getOutputProperties(VstInt32 index, VstPinProperties* properties) override;
  bool getEffectName(char* name) override;
  bool getProductString(char* text) override;
  bool getVendorString(char* text) override;
  VstInt32 getVendorVersion() override;

  // Operations the effects override (after the SDK's, in this order). The
  // base re-sends every value and, with meters, restarts them.
  virtual void refreshParameters();
  virtual void onTransportStart() {}
  // With meters: the meter latch. Effects that override call it.
  virtual void beginBlock(int sampleFrames);
  // With meters: the meter publication. Effects that override call it.
  virtual void endBlock();
  // With meters: read and reset, the rest value while Bypass is above 0;
  // without: 0.
  virtual float getMeterLevel(int index);
  virtual void parameterTouched(int /*tag*/) {}

  // Menu command Initialize: every default, program "Default", refresh.
  void initializeParameters();

  // Hooks of the process loop, bound at compile time to the effect's class:
  // before its first frame, before each frame, after its last frame. The
  // smoothed effects' base lets settled glides skip their work by them.
  void loopBlockStarts() {}
  void loopFrameStarts() {}
  void loopBlockEnds() {}

 protected:
  // The clip is on when either the global setting or the effect forces it.
  bool clipEnabled() const { return forceClip || settings.enableHardClip; }
  void setForceClip(bool on) { forceClip = on; }

  // One host block: the transport query where the effect watches it, the
  // block's begin, each frame through the effect's own processFrame (the
  // effect's class, known at compile time) and the output clip (whether it
  // is on is read once, after the block's begin), the block's end. Every
  // input of a frame is read before any output is written, so the host may
  // process in place. Each input sample enters through the guard
  // (InputGuard.h). A block of no frames (or a negative count) still begins
  // and ends, but touches no buffer: hosts pass null arrays with it.
  template <typename Effect, typename Sample>
  [[gnu::flatten]] void processBlock(Effect& effect, Sample** inputs, Sample** outputs, VstInt32 sampleFrames);

  MeterExchange meters;

 private:
  void startBlock(VstInt32 sampleFrames);

  // One block's buffers; the side-chain's may be null.
  template <typename Sample>
  struct BlockBuffers {
    const Sample* left;
    const Sample* right;
    const Sample* auxLeft;
    const Sample* auxRight;
    Sample* leftOut;
    Sample* rightOut;
    // Frame i's output, clipped where the clip is on.
    void write(VstInt32 i, float l, float r, bool clip) const {
      if (clip) {
        l = clipSample(l);
        r = clipSample(r);
      }
      leftOut[i] = static_cast<Sample>(l);
      rightOut[i] = static_cast<Sample>(r);
    }
  };
  // The block's frames a chunk at a time: the chunk's inputs through the
  // guard, then its frames (FrameLoop.h), each written out.
  template <typename Effect, typename Sample>
  void processChunks(Effect& effect, const BlockBuffers<Sample>& buffers, VstInt32 sampleFrames, bool clip);
  // The chunk: the effect's own where it takes frames a chunk ahead.
  template <typename Effect>
  static constexpr int chunkFramesOf() {
    if constexpr (requires { Effect::kChunkFrames; }) {
      return Effect::kChunkFrames;
    } else {
      return 64;
    }
  }

  const EffectInfo& info;
  const ParamSpec* const rows;  // info.parameters, read on every frame
  GlobalSettings settings;
  void countStore() { stores.fetch_add(1, std::memory_order_release); }

  std::unique_ptr<Relaxed<float>[]> values;
  std::atomic<uint32_t> stores{0};
  char programName[kVstMaxProgNameLen + 1];
  Relaxed<bool> forceClip{false};
  EditorHooks* editorHooks = nullptr;
};

template <typename Effect, typename Sample>
void PluginBase::processBlock(Effect& effect, Sample** inputs, Sample** outputs, VstInt32 sampleFrames) {
  startBlock(sampleFrames);
  if (sampleFrames <= 0) {
    endBlock();
    return;
  }
  effect.loopBlockStarts();
  // A host that leaves the side-chain unconnected may pass no buffers for
  // it: those inputs read as silence. Buffers and the clip are fixed for the
  // block; held in locals, they need no reload after each frame's calls and
  // stores.
  const BlockBuffers<Sample> buffers{inputs[0],
                                     inputs[1],
                                     info.numInputs == 4 ? inputs[2] : nullptr,
                                     info.numInputs == 4 ? inputs[3] : nullptr,
                                     outputs[0],
                                     outputs[1]};
  processChunks(effect, buffers, sampleFrames, clipEnabled());
  effect.loopBlockEnds();
  endBlock();
}

template <typename Effect, typename Sample>
void PluginBase::processChunks(Effect& effect, const BlockBuffers<Sample>& buffers, VstInt32 sampleFrames,
                               bool clip) {
  constexpr int kChunk = chunkFramesOf<Effect>();
  // The chunk's inputs are copied through the guard (doubles narrowed
  // first) before any of its outputs is written, so in place is safe. The
  // side-chain of a two-input effect, or one the host leaves without
  // buffers, reads these zeros.
  static constexpr float kSilence[kChunk] = {};
  float guarded[4][kChunk];
  const Sample* const sources[4] = {buffers.left, buffers.right, buffers.auxLeft, buffers.auxRight};
  for (VstInt32 start = 0; start < sampleFrames; start += kChunk) {
    const int count = std::min<VstInt32>(kChunk, sampleFrames - start);
    const float* chunk[4];
    for (int c = 0; c < 4; ++c) {
      if (sources[c] == nullptr) {
        chunk[c] = kSilence;
      } else {
        guardInputs(sources[c] + start, guarded[c], count);
        chunk[c] = guarded[c];
      }
    }
    if constexpr (requires { Effect::kChunkFrames; }) {
      effect.prepareFrames(chunk[0], chunk[1], chunk[2], chunk[3], count);
      for (int i = 0; i < count; ++i) {
        effect.loopFrameStarts();
        float left = chunk[0][i];
        float right = chunk[1][i];
        effect.processFrame(i, left, right);
        buffers.write(start + i, left, right, clip);
      }
    } else {
      for (int i = 0; i < count; ++i) {
        effect.loopFrameStarts();
        float left = chunk[0][i];
        float right = chunk[1][i];
        effect.processFrame(left, right, chunk[2][i], chunk[3][i]);
        buffers.write(start + i, left, right, clip);
      }
    }
  }
}

// Parameter value as an integer command: truncation toward zero; NaN,
// infinities and values beyond the int range give `invalid`.
int commandIndex(float value, int invalid = -1);

}  // namespace hv
