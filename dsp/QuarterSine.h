// Sine and cosine for modulators evaluated on every frame: short
// polynomials on a quarter turn, within about one unit in the last place of
// single precision, inline and free of the maths library, so they cost a
// few multiplications and give the same bits on every platform.
#pragma once

namespace hv {

// sin(u * pi / 2) for u in 0..1: an odd series up to 0.5, above it the
// even series of the cosine of the rest, so that both ends are exact (0 at
// 0, 1 at 1).
inline float sinQuarterTurn(float u) {
  // Each series in two halves (Estrin), for a shorter chain of dependent
  // operations than one after the other.
  if (u > 0.5f) {
    const float v = 1.0f - u;
    const float v2 = v * v;
    const float v4 = v2 * v2;
    return (1.0f + v2 * -1.2337006f) +
           v4 * ((0.25366950f + v2 * -0.020863481f) + v4 * (9.1926027e-4f + v2 * -2.5202042e-5f));
  }
  const float u2 = u * u;
  const float u4 = u2 * u2;
  return u * ((1.5707964f + u2 * -0.64596410f) + u4 * ((0.079692626f + u2 * -0.0046817541f) + u4 * 1.6044118e-4f));
}

// cos(phase) for a phase in 0..2pi, from the quarter turn it lies in; within
// a few units in the last place, less than the phase's own precision.
inline float cosOfPhase(float phase) {
  const float quarters = phase * 0.63661977f;
  const int quarter = static_cast<int>(quarters);
  const float within = quarters - static_cast<float>(quarter);
  // Falling from 1 in the first quarter: the sine of what remains of it.
  const float s = sinQuarterTurn((quarter & 1) == 0 ? 1.0f - within : within);
  return quarter == 1 || quarter == 2 ? -s : s;
}

// sin(phase) for a phase in 0..2pi, in the same way.
inline float sinOfPhase(float phase) {
  const float quarters = phase * 0.63661977f;
  const int quarter = static_cast<int>(quarters);
  const float within = quarters - static_cast<float>(quarter);
  // Rising from 0 in the first quarter.
  const float s = sinQuarterTurn((quarter & 1) == 0 ? within : 1.0f - within);
  return quarter >= 2 ? -s : s;
}

}  // namespace hv
