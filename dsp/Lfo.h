// Phase-accumulator oscillator with six waveforms, used as a low-frequency
// modulator and, at audio rate, as a sine source. The owner writes the
// waveform, range and increment (2pi rate / sampleRate) directly and takes
// one value per sample; writing 0 into `phase` restarts it.
#pragma once

#include <cstdint>

namespace hv {

enum LfoWaveform : int32_t {
  kLfoSine = 0,
  kLfoCosine = 1,
  kLfoTriangle = 2,
  kLfoSquare = 3,
  kLfoRisingSaw = 4,
  kLfoFallingSaw = 5,
};

struct Lfo {
  // Any value outside the list above gives a constant.
  int32_t waveform = kLfoSine;
  // true: -1..+1; false: mapped into minValue..maxValue.
  bool bipolar = false;
  float phase = 0.0f;
  float increment = 0.0f;
  float minValue = 0.0f;
  float maxValue = 1.0f;

  // The value at the current phase; then the phase advances.
  float next();

  // The step of next() after its value, also for an owner that does not
  // read the value this frame: one increment on, 2pi subtracted once past
  // 2pi; an increment of 2pi or more, a negative one (a negative host tempo)
  // or a non-finite phase is brought back into 0..2pi.
  void advance() {
    constexpr float kTwoPi = 6.2831855f;
    phase = phase + increment;
    if (phase >= kTwoPi) phase = phase - kTwoPi;
    if (!(phase >= 0.0f && phase < kTwoPi)) phase = wrappedPhase(phase);
  }

  // Any phase into 0..2pi; a non-finite one to 0.
  static float wrappedPhase(float phase);
};

// The positions of a three-position Shape switch (below 0.3, below 0.6,
// else), top first: their names and the waveforms they play.
inline constexpr const char* kLfoShapeNames[] = {"Sine", "Square", "Saw"};
inline constexpr int32_t kLfoShapeWaveforms[] = {kLfoCosine, kLfoSquare, kLfoFallingSaw};

}  // namespace hv
