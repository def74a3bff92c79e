/*
 * Drives one ModulatedDelay per channel from a frame of settings. The delay is capped and turned
 * into samples, each oscillator gets its own increment, and each channel is crossfaded with its
 * line's output.
 */
#include "dsp/StereoModulatedDelay.h"

#include <initializer_list>

namespace hv {
namespace {

constexpr float kTwoPi = 6.2831855f;

}  // namespace

StereoModulatedDelay::StereoModulatedDelay(float maxMs)
    : left(maxMs), right(maxMs), maxDelayMs(maxMs) {}

void StereoModulatedDelay::allocate(float sampleRate) {
  left.allocate(sampleRate, maxDelayMs);
  right.allocate(sampleRate, maxDelayMs);
}

void StereoModulatedDelay::restart() {
  left.lfo.phase = 0.0f;
  right.lfo.phase = 0.0f;
}

void StereoModulatedDelay::process(float& l, float& r, const SweptDelayFrame& frame) {
  // Capped only from above, so the rings are never asked for more than maxDelayMs.
  const float ms = frame.delayMs > maxDelayMs ? maxDelayMs : frame.delayMs;
  for (ModulatedDelay* line : {&left, &right}) {
    // Milliseconds to samples, for example 5 ms at 48 kHz gives 240.
    line->centreDelay = ms * 0.001f * line->sampleRate;
    line->depth = frame.range;
    line->feedback = frame.feedbackGain;
  }
  // Radians per sample. A 1 Hz right rate gives the left 0.707 Hz.
  left.lfo.increment = frame.rateHz * kLeftRateRatio / left.sampleRate * kTwoPi;
  right.lfo.increment = frame.rateHz / right.sampleRate * kTwoPi;

  const float wetLeft = left.process(l);
  const float wetRight = right.process(r);
  const float m = frame.mix;
  l = (1.0f - m) * l + m * wetLeft;
  r = (1.0f - m) * r + m * wetRight;
}

}  // namespace hv
