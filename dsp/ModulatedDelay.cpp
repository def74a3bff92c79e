#include "dsp/ModulatedDelay.h"

#include "dsp/Flush.h"
#include "dsp/QuarterSine.h"

namespace hv {
namespace {

constexpr int32_t kMaxSize = 1 << 28;

int32_t limitedSize(float samples) {
  // At least one sample, so that the ring arithmetic never divides by nothing.
  if (!(samples >= 1.0f)) return 1;
  if (samples >= static_cast<float>(kMaxSize)) return kMaxSize;
  return static_cast<int32_t>(samples);
}

}  // namespace

ModulatedDelay::ModulatedDelay(float maxDelayMs) { allocate(44100.0f, maxDelayMs); }

void ModulatedDelay::allocate(float newSampleRate, float maxDelayMs) {
  const int32_t newSize = limitedSize(maxDelayMs * 2.0f * 0.001f * newSampleRate);
  samples = std::make_unique<float[]>(static_cast<size_t>(newSize + kRingMargin));
  size = newSize;
  writePos = 0;
  readPos = 0;
  ringPos = 0;
  frac = 0.0f;
  oneMinusFrac = 1.0f;
  feedbackState = 0.0f;
  feedback = 0.0f;
  sampleRate = newSampleRate;
}

float ModulatedDelay::process(float x) {
  // The line's bipolar sine, evaluated inline (and alike on every
  // platform); any other setting of the oscillator through its own next().
  float m;
  if (lfo.waveform == kLfoSine && lfo.bipolar) {
    m = sinOfPhase(lfo.phase);
    lfo.advance();
  } else {
    m = lfo.next();
  }
  float d = (m * depth + 1.0f) * centreDelay;
  // An out-of-range depth or centre, or a NaN, must not read outside the ring.
  if (!(d > 0.0f)) d = 0.0f;
  if (d > static_cast<float>(size)) d = static_cast<float>(size);

  float c = static_cast<float>(writePos) - d;
  const bool wrapped = c < 0.0f;
  if (wrapped) c = c + static_cast<float>(size);
  readPos = static_cast<int32_t>(c);
  frac = c - static_cast<float>(readPos);
  oneMinusFrac = 1.0f - frac;
  // Age of the older of the two samples read, 0..size (0 is the sample
  // written below).
  const int32_t readAge = (wrapped ? writePos + size : writePos) - readPos;
  if (readPos == size) readPos = 0;

  const int32_t ringLength = size + kRingMargin;
  const int32_t written = ringPos;
  samples[static_cast<size_t>(written)] = finiteOrZero(feedback * feedbackState + x);
  writePos = writePos + 1 >= size ? 0 : writePos + 1;
  ringPos = ringPos + 1 >= ringLength ? 0 : ringPos + 1;

  // The newer sample is one younger; at age 0 its weight is 0 and any
  // sample does, so take the one a full size back, as a ring of size would.
  const int32_t nextAge = readAge > 0 ? readAge - 1 : size - 1;
  const auto slot = [&](int32_t age) {
    const int32_t index = written - age;
    return static_cast<size_t>(index < 0 ? index + ringLength : index);
  };
  const float y = samples[slot(readAge)] * oneMinusFrac + samples[slot(nextAge)] * frac;

  lastOut = y;
  feedbackState = flushed(y);
  return (y - x) * 0.5f + x;
}

}  // namespace hv
