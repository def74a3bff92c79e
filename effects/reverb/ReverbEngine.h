// The reverb's core: a plate-style reverberator with a predelay, four input
// all-pass diffusers, a figure-eight tank of two cross-fed halves (all-pass,
// delay, damping filter, all-pass, delay), two early-reflection lines,
// fourteen output taps, a balance between early reflections and tank, and a
// width. All memory lives inside the record (fifteen lines of 96000 floats),
// so it is never allocated or copied: its owner lives on the heap.
//
// The owner calls setRoomSize and prepareBlock once per block and process
// once per frame, and writes predelayMs and decayInput (per block), balance
// and width (per frame) directly. Every length and tap offset is held inside
// its line, whatever the room size or sample rate, and a sample that is not
// finite is never stored, so no input can reach outside memory or pin the
// output. A frame whose output sums beyond the float range clears the whole
// engine, so nothing it passes on is ever infinite or NaN.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hv::reverb {

constexpr int32_t kLineCapacity = 96000;
using LineBuffer = std::array<float, kLineCapacity>;

// One line of the engine: a ring of `length` slots in its own buffer, one
// write index that reads and then writes. A length of 0 or 1 delays by one
// frame; the write index wraps when it reaches or passes the length, since
// the predelay's length follows its ramp every frame.
struct DelayLine {
  LineBuffer buffer{};
  int32_t writeIndex = 0;
  int32_t length = 0;

  // The sample written `length` frames ago; x takes its slot.
  float delay(float x);
  // The all-pass step: v = slot - gain * x, the slot takes x + gain * v;
  // returns v.
  float allPass(float x, float gain);
  // What the next delay returns.
  float oldest() const { return buffer[static_cast<std::size_t>(writeIndex)]; }
};

// Lines with taps: tap k (1-based) reads the slot a fixed offset ahead of the
// write index, wrapped into the line, so it moves along with the writes.
template <std::size_t kTaps>
struct TapOffsets {
  std::array<int32_t, kTaps> offsets{};

  int32_t slotOf(int k, int32_t writeIndex, int32_t length) const {
    // Offsets and the write index are held below the length (0 at length 0).
    const int32_t slot = writeIndex + offsets[static_cast<std::size_t>(k - 1)];
    return slot >= length ? slot - length : slot;
  }
};

template <std::size_t kTaps>
struct TappedLine : DelayLine {
  TapOffsets<kTaps> taps;

  float tap(int k) const { return buffer[static_cast<std::size_t>(taps.slotOf(k, writeIndex, length))]; }
};

// Input diffuser: an all-pass around one line.
struct AllPassDelay : DelayLine {
  float gain = 0.0f;

  float process(float x) { return allPass(x, gain); }
};

struct TappedAllPass : TappedLine<3> {
  float gain = 0.0f;

  float process(float x) { return allPass(x, gain); }
};

struct TappedDelay : TappedLine<3> {
  float process(float x) { return delay(x); }
};

// Early reflections: six taps read before the line is written.
struct MultiTapDelay : TappedLine<6> {
  float process(float x) { return delay(x); }
};

struct PredelayLine : DelayLine {
  float process(float x) { return delay(x); }
};

// State-variable low-pass run four times per sample (so it stays stable up
// to high cut-offs at 44.1 kHz).
struct DampingFilter {
  float sampleRate4 = 176400.0f;
  float cutoff = 1000.0f;
  float damping = 2.0f;
  float coefficient = 0.0f;
  float low = 0.0f;
  float high = 0.0f;
  float band = 0.0f;
  float notch = 0.0f;

  DampingFilter() { setCutoff(cutoff); }
  void setCutoff(float hz);
  float process(float x);
  // One sample through each of four filters, in place. The four passes of
  // a filter form one chain of dependent steps; four filters side by side
  // keep the processor busy. The results are those of process.
  static void processAll(std::array<DampingFilter, 4>& filters, std::array<float, 4>& x);
  void clear() { low = high = band = notch = 0.0f; }
};

struct ReverbEngine {
  std::array<AllPassDelay, 4> inputDiffusers;  // in signal order
  std::array<TappedAllPass, 4> tankAllPasses;  // 1a, 1b (half 1), 2a, 2b (half 2)
  std::array<DampingFilter, 4> dampingFilters;  // input left, input right, half 1, half 2
  PredelayLine predelay;
  std::array<TappedDelay, 4> tankDelays;  // 1a, 1b, 2a, 2b
  std::array<MultiTapDelay, 2> earlyLines;  // left, right

  float sampleRate = 44100.0f;
  float dampingInput = 1.0f;    // tank filter setting 0..1
  float bandwidthInput = 1.0f;  // input filter setting 0..1
  float predelayMs = 0.0f;      // owner, per block
  float decayInput = 0.5f;      // owner, per block: 0..1
  float width = 0.5f;           // owner, per frame: 0..0.5
  float balance = 0.5f;         // owner, per frame: tank share against the early reflections
  float roomFactor = 1.0f;      // scale of the tank's lengths and taps
  float diffusion1 = 0.5f;
  float diffusion2 = 0.0f;

  // Ramps, reaching their targets at the end of each block.
  float bandwidthCutoff = 0.0f;
  float dampingCutoff = 0.0f;
  float predelaySamples = 0.0f;
  float decay = 0.0f;
  float feedbackToHalf2 = 0.0f;
  float feedbackToHalf1 = 0.0f;
  int32_t coefficientInterval = 44;
  float coefficientCounter = 0.0f;
  float bandwidthStep = 0.0f;
  float dampingStep = 0.0f;
  float predelayStep = 0.0f;
  float decayStep = 0.0f;
  float lastRoomSize = -1.0f;

  ReverbEngine();
  ReverbEngine(const ReverbEngine&) = delete;
  ReverbEngine& operator=(const ReverbEngine&) = delete;

  // Every line and filter set up for sampleRate and cleared. Not for the
  // audio thread (it clears all fifteen lines).
  void reset();
  // roomSize 0..1 (roomFactor 0.05..1); the tank is rebuilt, and cleared,
  // whenever it differs from the last one. A NaN leaves the room as it is.
  void setRoomSize(float roomSize);
  // Ramp increments for a block of `frames` samples.
  void prepareBlock(int frames);
  // One stereo frame in place: the input in, the wet signal out.
  void process(float& left, float& right);

 private:
  void setUpTank();
  // Every line, filter and feedback silent; lengths, taps and ramps stay.
  void clearSignal();
};

}  // namespace hv::reverb
