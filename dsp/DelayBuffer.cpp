#include "dsp/DelayBuffer.h"

#include <algorithm>

#include "dsp/Flush.h"

namespace hv {
namespace {

// Truncated and limited to 0..limit without an out-of-range conversion.
int32_t limitedCount(double count, int32_t limit) {
  if (!(count > 0.0)) return 0;
  if (count >= static_cast<double>(limit)) return limit;
  return static_cast<int32_t>(count);
}

constexpr int32_t kMaxStorage = 1 << 30;

}  // namespace

DelayBuffer::DelayBuffer(float maxMs) { allocate(44100.0f, maxMs); }

void DelayBuffer::allocate(float newSampleRate, float maxMs) {
  const int32_t newSize = limitedCount(maxMs * 0.001f * newSampleRate, kMaxStorage);
  // One slot at least: a tick at length 0 still reads and writes slot 0.
  auto storage = std::make_unique<float[]>(static_cast<size_t>(std::max(newSize, 1)));
  samples = std::move(storage);
  size = newSize;
  position = 0;
  length = 0;
  feedback = 0.0f;
  sampleRate = newSampleRate;
}

void DelayBuffer::setLength(double lengthInSamples) {
  const int32_t newLength = limitedCount(lengthInSamples, size);
  if (newLength == length) return;
  length = newLength;
  if (position >= length) position = 0;
  std::fill(samples.get(), samples.get() + length, 0.0f);
}

void DelayBuffer::setDelayMs(double delayMs) {
  setLength(delayMs * 0.001 * static_cast<double>(sampleRate));
}

float DelayBuffer::tick(float input) {
  const float out = samples[static_cast<size_t>(position)];
  exchange(input + out * feedback);
  return out;
}

float DelayBuffer::exchange(float value) {
  const float out = samples[static_cast<size_t>(position)];
  // A non-finite sample would circulate for as long as the feedback lasts.
  samples[static_cast<size_t>(position)] = finiteOrZero(value);
  position = position + 1 >= length ? 0 : position + 1;
  return out;
}

}  // namespace hv
