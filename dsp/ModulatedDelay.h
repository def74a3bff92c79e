// Short mono delay line whose length is swept by its own oscillator, read
// with linear interpolation, with optional feedback; the flanger and the
// chorus run one per channel. Each call returns the mean of the input and
// the delayed sample. Before each call the owner writes the oscillator's
// increment, centreDelay (in samples), depth and feedback. The line owns its
// ring and frees it with itself.
#pragma once

#include <cstdint>
#include <memory>

#include "dsp/Lfo.h"

namespace hv {

struct ModulatedDelay {
  // Samples of delay: twice the maximum centre delay, so that a full sweep
  // around the largest centre stays inside.
  int32_t size = 0;
  // The ring itself holds kRingMargin more samples than `size`, so that a
  // delay between size - 1 and size still reads a sample that old rather
  // than the one just written.
  std::unique_ptr<float[]> samples;
  int32_t writePos = 0;
  int32_t readPos = 0;
  float lastOut = 0.0f;
  float feedbackState = 0.0f;
  float feedback = 0.0f;
  float frac = 0.0f;
  float oneMinusFrac = 1.0f;
  Lfo lfo{kLfoSine, true, 0.0f, 0.0f, 0.0f, 1.0f};
  float sampleRate = 44100.0f;
  float centreDelay = 0.0f;
  float depth = 0.0f;
  // Physical ring position of the next write; the ring wraps on its real
  // length (size + kRingMargin) while writePos keeps counting modulo size.
  int32_t ringPos = 0;

  static constexpr int32_t kRingMargin = 2;

  // Allocated for 44.1 kHz.
  explicit ModulatedDelay(float maxDelayMs);

  // size = int(maxDelayMs * 2 * 0.001 * sampleRate); a cleared ring, positions
  // and feedback 0. Not for the audio thread.
  void allocate(float newSampleRate, float maxDelayMs);

  float process(float x);
};

}  // namespace hv
