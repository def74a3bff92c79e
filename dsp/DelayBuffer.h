// Mono delay line of the delay effects: storage for the longest delay, of
// which an active `length` is used as a ring with one position that is read
// and then written. A change of the length clears the active part, so a new
// time starts from silence instead of replaying stale audio.
//
// Constructed with storage for 44.1 kHz, so it can run before the owner's
// first allocate; the buffer owns and frees its storage.
#pragma once

#include <cstdint>
#include <memory>

namespace hv {

struct DelayBuffer {
  static constexpr float kDefaultMaxMs = 6000.0f;

  float sampleRate = 44100.0f;
  std::unique_ptr<float[]> samples;
  int32_t size = 0;
  int32_t position = 0;
  int32_t length = 0;
  // Gain on the sample read before tick writes it back.
  float feedback = 0.0f;

  explicit DelayBuffer(float maxMs = kDefaultMaxMs);

  // New cleared storage of int(maxMs * 0.001 * sampleRate) samples; position,
  // length and feedback 0. Not for the audio thread. On failure the old
  // storage stays and the exception leaves the call.
  void allocate(float newSampleRate, float maxMs);

  // Active length from a length in samples, truncated; limited to 0..size
  // before it becomes an integer (a negative or NaN request counts as 0).
  // Only a change of the integer length clears the active part.
  void setLength(double lengthInSamples);
  // setLength(delayMs * 0.001 * sampleRate), in double precision.
  void setDelayMs(double delayMs);

  // Returns the sample of `length` ticks ago and stores input + it * feedback.
  float tick(float input);
  // Returns the sample of `length` ticks ago and stores `value` in its place.
  float exchange(float value);
};

}  // namespace hv
