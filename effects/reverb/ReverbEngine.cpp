#include "effects/reverb/ReverbEngine.h"

#include <algorithm>
#include <cmath>

#include "dsp/Flush.h"
#include "dsp/StereoWidth.h"

namespace hv::reverb {
namespace {

struct LineShape {
  float seconds;
  std::array<float, 3> taps;  // offsets of taps 1 to 3
};

// Tank lines, scaled by the room factor: all-passes 1a, 1b, 2a, 2b (1a and
// 2a have no taps), then delays 1a, 1b, 2a, 2b.
constexpr std::array<LineShape, 4> kTankAllPassShapes{{
    {0.02f, {0.0f, 0.0f, 0.0f}},
    {0.06f, {0.006f, 0.041f, 0.0f}},
    {0.03f, {0.0f, 0.0f, 0.0f}},
    {0.089f, {0.031f, 0.011f, 0.0f}},
}};
constexpr std::array<LineShape, 4> kTankDelayShapes{{
    {0.15f, {0.067f, 0.011f, 0.121f}},
    {0.12f, {0.036f, 0.089f, 0.0f}},
    {0.14f, {0.0089f, 0.099f, 0.0f}},
    {0.11f, {0.067f, 0.0041f, 0.0f}},
}};

constexpr std::array<float, 4> kDiffuserSeconds{0.0048f, 0.0036f, 0.0127f, 0.0093f};
constexpr std::array<float, 4> kDiffuserGains{0.75f, 0.75f, 0.625f, 0.625f};

constexpr std::array<float, 2> kEarlySeconds{0.089f, 0.069f};
constexpr std::array<std::array<float, 6>, 2> kEarlyTapSeconds{{
    {0.0199f, 0.0219f, 0.0354f, 0.0389f, 0.0414f, 0.0692f},
    {0.0099f, 0.011f, 0.0182f, 0.0189f, 0.0213f, 0.0431f},
}};
constexpr std::array<float, 6> kEarlyTapGains{0.6f, 0.4f, 0.3f, 0.3f, 0.1f, 0.1f};

// Truncated toward zero and held to 0..limit before the conversion, so no
// room size, rate or predelay (NaN and infinities included) can make a
// length or offset reach outside its line.
int32_t heldCount(float count, int32_t limit) {
  if (!(count > 0.0f)) return 0;
  if (count >= static_cast<float>(limit)) return limit;
  return static_cast<int32_t>(count);
}

// A tap stays on a slot that the line uses.
int32_t heldOffset(float count, int32_t length) { return heldCount(count, std::max(length - 1, 0)); }

inline int32_t advanced(int32_t index, int32_t length) { return index + 1 >= length ? 0 : index + 1; }

inline float& slot(LineBuffer& buffer, int32_t index) { return buffer[static_cast<size_t>(index)]; }

// Lines only ever touch slots below their length (slot 0 at length 0), so
// clearing that part leaves the whole buffer silent.
void clearUsed(LineBuffer& buffer, int32_t length) {
  std::fill_n(buffer.begin(), std::max(length, 1), 0.0f);
}

template <typename Line>
void setUpTaps(Line& line, float lengthSamples, const float* tapSamples) {
  line.length = heldCount(lengthSamples, kLineCapacity);
  line.writeIndex = 0;
  for (size_t k = 0; k < line.taps.offsets.size(); ++k)
    line.taps.offsets[k] = heldOffset(tapSamples[k], line.length);
}

// The ramp heads for its target over the block; a value that is not finite
// never reaches it: the ramp then holds (or restarts at the target).
float rampStep(float& current, float target, float perFrame) {
  const bool targetFinite = std::isfinite(target);
  if (!std::isfinite(current)) current = targetFinite ? target : 0.0f;
  return targetFinite ? (target - current) * perFrame : 0.0f;
}

// The filter's state in registers for its four passes.
struct DampingPasses {
  float f;
  float d;
  float low;
  float high;
  float band;

  explicit DampingPasses(const DampingFilter& filter)
      : f(filter.coefficient), d(filter.damping), low(filter.low), high(filter.high), band(filter.band) {}

  // One pass; the 1e-25 keeps the state out of the denormal range.
  void pass(float x) {
    low = low + f * band + 1e-25f;
    high = x - low - d * band;
    band = band + f * high;
  }

  // Back into the filter, which returns its low output.
  float store(DampingFilter& filter) const {
    filter.low = low;
    filter.high = high;
    filter.band = band;
    filter.notch = high + low;
    // One bad input sample must not leave the state unusable for good. x - x
    // is 0 for every finite x and NaN for NaN and the infinities.
    if (!((low - low) + (band - band) == 0.0f)) filter.clear();
    return filter.low;
  }
};

}  // namespace

float DelayLine::delay(float x) {
  float& cell = slot(buffer, writeIndex);
  const float out = cell;
  cell = finiteOrZero(x);
  writeIndex = advanced(writeIndex, length);
  return out;
}

float DelayLine::allPass(float x, float gain) {
  float& cell = slot(buffer, writeIndex);
  const float v = cell - gain * x;
  cell = finiteOrZero(x + gain * v);
  writeIndex = advanced(writeIndex, length);
  return v;
}

void DampingFilter::setCutoff(float hz) {
  cutoff = hz;
  coefficient = 2.0f * std::sin(3.1415927f * cutoff / sampleRate4);
}

float DampingFilter::process(float x) {
  DampingPasses state(*this);
  for (int k = 0; k < 4; ++k) state.pass(x);
  return state.store(*this);
}

void DampingFilter::processAll(std::array<DampingFilter, 4>& filters, std::array<float, 4>& x) {
  // Written out, so that the four states stay in registers.
  DampingPasses s0(filters[0]);
  DampingPasses s1(filters[1]);
  DampingPasses s2(filters[2]);
  DampingPasses s3(filters[3]);
  const float x0 = x[0];
  const float x1 = x[1];
  const float x2 = x[2];
  const float x3 = x[3];
  for (int k = 0; k < 4; ++k) {
    s0.pass(x0);
    s1.pass(x1);
    s2.pass(x2);
    s3.pass(x3);
  }
  x[0] = s0.store(filters[0]);
  x[1] = s1.store(filters[1]);
  x[2] = s2.store(filters[2]);
  x[3] = s3.store(filters[3]);
}

ReverbEngine::ReverbEngine() { reset(); }

void ReverbEngine::reset() {
  coefficientCounter = 0.0f;
  const float rate4 = 4.0f * (sampleRate > 44100.0f ? sampleRate : 44100.0f);
  for (DampingFilter& filter : dampingFilters) {
    filter.sampleRate4 = rate4;
    filter.setCutoff(filter.cutoff);
    filter.clear();
  }

  predelay.buffer.fill(0.0f);
  predelay.writeIndex = 0;

  for (size_t i = 0; i < inputDiffusers.size(); ++i) {
    AllPassDelay& diffuser = inputDiffusers[i];
    diffuser.buffer.fill(0.0f);
    diffuser.writeIndex = 0;
    diffuser.length = heldCount(sampleRate * kDiffuserSeconds[i], kLineCapacity);
    diffuser.gain = kDiffuserGains[i];
  }

  for (TappedAllPass& line : tankAllPasses) line.buffer.fill(0.0f);
  for (TappedDelay& line : tankDelays) line.buffer.fill(0.0f);
  setUpTank();

  for (size_t side = 0; side < earlyLines.size(); ++side) {
    MultiTapDelay& line = earlyLines[side];
    line.buffer.fill(0.0f);
    std::array<float, 6> taps{};
    for (size_t k = 0; k < taps.size(); ++k) taps[k] = sampleRate * kEarlyTapSeconds[side][k];
    setUpTaps(line, sampleRate * kEarlySeconds[side], taps.data());
  }

  lastRoomSize = -1.0f;
}

void ReverbEngine::setUpTank() {
  const auto scaled = [this](const LineShape& shape, auto& line) {
    std::array<float, 3> taps{};
    for (size_t k = 0; k < taps.size(); ++k) taps[k] = sampleRate * shape.taps[k] * roomFactor;
    setUpTaps(line, sampleRate * shape.seconds * roomFactor, taps.data());
  };
  for (size_t i = 0; i < tankAllPasses.size(); ++i) {
    TappedAllPass& line = tankAllPasses[i];
    clearUsed(line.buffer, line.length);
    scaled(kTankAllPassShapes[i], line);
  }
  for (size_t i = 0; i < tankDelays.size(); ++i) {
    TappedDelay& line = tankDelays[i];
    clearUsed(line.buffer, line.length);
    scaled(kTankDelayShapes[i], line);
  }
}

void ReverbEngine::clearSignal() {
  for (DampingFilter& filter : dampingFilters) filter.clear();
  for (AllPassDelay& line : inputDiffusers) line.buffer.fill(0.0f);
  for (TappedAllPass& line : tankAllPasses) line.buffer.fill(0.0f);
  for (TappedDelay& line : tankDelays) line.buffer.fill(0.0f);
  for (MultiTapDelay& line : earlyLines) line.buffer.fill(0.0f);
  predelay.buffer.fill(0.0f);
  feedbackToHalf1 = 0.0f;
  feedbackToHalf2 = 0.0f;
}

void ReverbEngine::setRoomSize(float roomSize) {
  // A NaN would never equal the last size and rebuild every block.
  if (std::isnan(roomSize) || roomSize == lastRoomSize) return;
  lastRoomSize = roomSize;
  roomFactor = roomSize * 0.95f + 0.05f;
  setUpTank();
}

void ReverbEngine::prepareBlock(int frames) {
  const float perFrame = frames > 0 ? 1.0f / static_cast<float>(frames) : 0.0f;
  bandwidthStep = rampStep(bandwidthCutoff, bandwidthInput * 18400.0f + 100.0f, perFrame);
  dampingStep = rampStep(dampingCutoff, dampingInput * 18400.0f + 100.0f, perFrame);
  predelayStep = rampStep(predelaySamples, predelayMs / 1000.0f * sampleRate, perFrame);
  decayStep = rampStep(decay, decayInput * 0.7995f + 0.005f, perFrame);
}

void ReverbEngine::process(float& left, float& right) {
  bandwidthCutoff += bandwidthStep;
  dampingCutoff += dampingStep;
  predelaySamples += predelayStep;
  decay += decayStep;

  if (coefficientCounter >= static_cast<float>(coefficientInterval)) {
    coefficientCounter = 0.0f;
    dampingFilters[0].setCutoff(bandwidthCutoff);
    dampingFilters[1].setCutoff(bandwidthCutoff);
    dampingFilters[2].setCutoff(dampingCutoff);
    dampingFilters[3].setCutoff(dampingCutoff);
  }
  predelay.length = heldCount(predelaySamples, kLineCapacity);
  coefficientCounter += 1.0f;

  diffusion2 = decay + 0.15f;
  if (diffusion2 > 0.5f) diffusion2 = 0.5f;
  if (diffusion2 < 0.25f) diffusion2 = 0.25f;
  tankAllPasses[0].gain = diffusion1;
  tankAllPasses[1].gain = diffusion2;
  tankAllPasses[2].gain = diffusion1;
  tankAllPasses[3].gain = diffusion2;

  // The tank takes what the predelay wrote on earlier frames, so it runs up
  // to its damping filters before the input filters have their output: the
  // four filters then step side by side. The halves meet only through the
  // feedback of the previous frame.
  float x = predelay.oldest();
  for (AllPassDelay& diffuser : inputDiffusers) x = diffuser.process(x);
  auto& ap = tankAllPasses;
  auto& d = tankDelays;
  std::array<float, 4> filtered = {left, right, d[0].process(ap[0].process(x + feedbackToHalf1)),
                                   d[2].process(ap[2].process(x + feedbackToHalf2))};
  DampingFilter::processAll(dampingFilters, filtered);
  const auto [inLeft, inRight, half1, half2] = filtered;

  // The taps are read before the line is written.
  const auto reflections = [](MultiTapDelay& line, float input) {
    float taps = 0.0f;
    for (size_t k = 0; k < kEarlyTapGains.size(); ++k)
      taps += kEarlyTapGains[k] * line.tap(static_cast<int>(k + 1));
    return line.process(input) + taps;
  };
  const float earlyLeft = reflections(earlyLines[0], 0.5f * inLeft + 0.3f * inRight) +
                          0.5f * (0.4f * inLeft + 0.2f * inRight);
  const float earlyRight = reflections(earlyLines[1], 0.3f * inLeft + 0.5f * inRight) +
                           0.5f * (0.4f * inRight + 0.2f * inLeft);
  predelay.process((inLeft + inRight) * 0.5f);

  const float a = d[1].process(ap[1].process(half1));
  const float b = d[3].process(ap[3].process(half2));
  feedbackToHalf1 = b * decay;
  feedbackToHalf2 = a * decay;

  // Taps read after the lines were written and advanced.
  const float tankLeft = 0.6f * (d[2].tap(1) + d[2].tap(2) - ap[3].tap(1) + d[3].tap(1) -
                                 d[0].tap(1) - ap[1].tap(1) - d[1].tap(1));
  const float tankRight = 0.6f * (d[0].tap(3) + d[0].tap(2) - ap[1].tap(2) + d[1].tap(2) -
                                  d[2].tap(3) - ap[3].tap(2) - d[3].tap(2));

  float outLeft = balance * tankLeft + (1.0f - balance) * earlyLeft;
  float outRight = balance * tankRight + (1.0f - balance) * earlyRight;
  applyWidth(outLeft, outRight, width);
  // Samples near the float range (never the loop's guarded input) can sum
  // beyond it. Zeroing what overflowed would leave the rest of the tail at
  // that level: the engine starts afresh instead, and the frame is silent.
  // x - x is 0 for every finite x.
  if (!((outLeft - outLeft) + (outRight - outRight) == 0.0f)) {
    clearSignal();
    outLeft = 0.0f;
    outRight = 0.0f;
  }
  left = outLeft;
  right = outRight;
}

}  // namespace hv::reverb
