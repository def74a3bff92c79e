// Settled glides skip their work; the output must still be, sample for
// sample and bit for bit, what stepping every smoother on every frame gives:
// through glides, values stored between blocks and within one, jumps, a new
// rate, the bypass fade and a smoother moved from outside.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "base/Noise.h"
#include "core/FrameLoop.h"
#include "core/SmoothedPluginBase.h"
#include "tests/support/PluginTest.h"

namespace hv::test {
namespace {

enum Param : int { kBypass, kGain, kLevel, kNumParams };

constexpr ParamSpec kParams[kNumParams] = {
    bypassSwitch(),
    param(L"Gain", "Gain", 0.5f, decadeGain, nullptr),
    param(L"Level", "Level", 1.0f, thresholdDb, nullptr),
};
constexpr EffectInfo kInfo{.pluginName = "Glide", .effectName = "HV Glide", .idChar = 'g',
                           .presetExtension = "q98", .parameters = kParams};

// Gain glides its row's law, Level a further law of its units; both end in
// the bypass fade.
class GlideEffect final : public FrameLoop<GlideEffect, SmoothedPluginBase<3>> {
 public:
  GlideEffect() : FrameLoop(nullptr, kInfo) {}

  void processFrame(float& left, float& right, float /*auxLeft*/, float /*auxRight*/) {
    const float dryLeft = left;
    const float dryRight = right;
    const float gain = smoothedUnits(kGain, 1);
    const float level = smoothedTarget(2, [this] {
      ++targetsComputed;
      return dbToLinear(units(kLevel));
    });
    left = left * gain * level;
    right = right * gain;
    fadeToDry(left, right, dryLeft, dryRight, bypassPosition());
    // A value stored while the block runs, as from another thread: the
    // frames after this one read it.
    if (frames++ == storeAtFrame) setParameter(storeIndex, storeValue);
  }
  void moveSmoother(int k, float value) { smoothers[k].current = value; }

  int64_t frames = 0;
  int64_t storeAtFrame = -1;
  int storeIndex = 0;
  float storeValue = 0.0f;
  int64_t targetsComputed = 0;
};

// The same chain with every smoother stepped and every law run on every frame.
struct Reference {
  ParamSmoother smoothers[3];
  float values[kNumParams] = {0.0f, 0.5f, 1.0f};

  void frame(float& left, float& right) {
    const float dryLeft = left;
    const float dryRight = right;
    const float gain = smoothers[1].process(decadeGain(holdValue(values[kGain], 0.5f)));
    const float level = smoothers[2].process(dbToLinear(thresholdDb(holdValue(values[kLevel], 1.0f))));
    left = left * gain * level;
    right = right * gain;
    const float m = smoothers[0].process(bypassTarget(values[kBypass]));
    left = bypassMix(left, dryLeft, m);
    right = bypassMix(right, dryRight, m);
  }
  void setSampleRate(float rate) {
    for (ParamSmoother& smoother : smoothers) smoother.setSampleRate(rate);
  }
  void refresh() {
    for (int k = 1; k < 3; ++k) smoothers[k].jump = 1.0f;
  }
};

class SettledGlide : public ::testing::Test {
 protected:
  void SetUp() override {
    effect.setSampleRate(48000.0f);
    reference.setSampleRate(48000.0f);
  }

  // Blocks of noise through both; every output sample must agree.
  void run(int blocks, int frames = 64) {
    std::vector<float> inLeft(static_cast<size_t>(frames)), inRight(inLeft.size());
    std::vector<float> outLeft(inLeft.size()), outRight(inLeft.size());
    for (int b = 0; b < blocks; ++b) {
      for (size_t n = 0; n < inLeft.size(); ++n) {
        inLeft[n] = static_cast<float>(noise.next());
        inRight[n] = static_cast<float>(noise.next());
      }
      float* inputs[] = {inLeft.data(), inRight.data()};
      float* outputs[] = {outLeft.data(), outRight.data()};
      effect.processReplacing(inputs, outputs, frames);
      for (size_t n = 0; n < inLeft.size(); ++n) {
        if (referenceFrames++ == effect.storeAtFrame + 1) reference.values[effect.storeIndex] = effect.storeValue;
        float left = inLeft[n];
        float right = inRight[n];
        reference.frame(left, right);
        if (effect.globalSettings().enableHardClip) {
          left = clipSample(left);
          right = clipSample(right);
        }
        ASSERT_EQ(std::bit_cast<uint32_t>(outLeft[n]), std::bit_cast<uint32_t>(left)) << "frame " << referenceFrames;
        ASSERT_EQ(std::bit_cast<uint32_t>(outRight[n]), std::bit_cast<uint32_t>(right)) << "frame " << referenceFrames;
      }
    }
  }
  void set(int index, float value) {
    effect.setParameter(index, value);
    reference.values[index] = value;
  }

  ScopedDataHome home;
  GlideEffect effect;
  Reference reference;
  NoiseGenerator noise{3};
  int64_t referenceFrames = 0;
};

TEST_F(SettledGlide, SkipsSettledWorkWithTheSameOutputThroughEveryChange) {
  // Glides from a value set before the first block settle on fixed points;
  // then whole blocks run without computing the target.
  set(kGain, 0.8f);
  set(kLevel, 0.7f);
  run(1);
  set(kGain, 0.3f);
  set(kLevel, 0.9f);
  run(600);
  const int64_t before = effect.targetsComputed;
  run(20);
  EXPECT_EQ(effect.targetsComputed, before);

  // A value stored within a block takes effect at that frame.
  effect.storeAtFrame = effect.frames + 100;
  effect.storeIndex = kLevel;
  effect.storeValue = 0.2f;
  run(600);
  EXPECT_GT(effect.targetsComputed, before);

  // Re-sent values jump; a new rate starts every smoother afresh.
  effect.refreshParameters();
  reference.refresh();
  run(300);
  effect.setSampleRate(96000.0f);
  reference.setSampleRate(96000.0f);
  run(600, 100);

  // The bypass fade, its target a value that is not 0, then back.
  set(kBypass, 0.5f);
  run(300);
  set(kBypass, 0.0f);
  run(600);

  // A smoother moved from outside between blocks is stepped again.
  effect.moveSmoother(1, 0.25f);
  reference.smoothers[1].current = 0.25f;
  run(600);
  // And held values: out of range, NaN.
  set(kGain, 7.0f);
  set(kLevel, std::bit_cast<float>(0x7fc00000u));
  run(600, 37);
}

}  // namespace
}  // namespace hv::test
