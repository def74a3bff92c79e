// The Phaser's sweep and glides through its entry, read exactly from the
// output: the break frequency along the sweep, the Feedback and Depth glides,
// the sweep settings taken once per block, and a transport start that moves
// the sweep back to 100 Hz but keeps the stages ringing and the sweep's
// direction.
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "effects/phaser/Parameters.h"
#include "tests/support/ModulationChecks.h"

namespace hv::phaser {
namespace {

// At Depth 1 without feedback the output is the chain alone. Each stage
// passes the first sample of an impulse that arrives on silent states as a
// times it, a = (1 - w) / (1 + w) with w the warped break frequency, so the
// chain's first output sample is a^stages: it reads w at that very frame,
// in hertz w · rate / π (100 Hz at the bottom of the sweep).
const test::Settings kChainAlone = {{kDepth, 1.0f}, {kFeedback, 0.0f}, {kStages, 0.0f}};

double breakHz(float firstSample, double rate, int stages = 2) {
  const double a = std::pow(static_cast<double>(firstSample), 1.0 / stages);
  return (1.0 - a) / (1.0 + a) * rate / M_PI;
}

double freeRateHz(double v) { return v * v * 9.99 + 0.01; }
double rangeFactorOf(double v) { return v * 18.0 + 2.0; }

// Impulses `spacing` frames apart: each meets states that the one before
// has left below a millionth of a millionth.
std::vector<float> impulses(size_t frames, size_t spacing) {
  std::vector<float> out(frames, 0.0f);
  for (size_t n = 0; n < frames; n += spacing) out[n] = 1.0f;
  return out;
}

// Silence with one impulse at frame `at`, the last.
std::vector<float> impulseAt(size_t at) {
  std::vector<float> out(at + 1, 0.0f);
  out[at] = 1.0f;
  return out;
}

// The break frequency moves by equal factors in equal times: from 100 Hz it
// climbs to r · 100 Hz in half a period of the sweep rate and falls back in
// the other half, so log_r(f / 100 Hz) is a triangle of 2 · rate · t, on
// each side at its own rate. Read on both sides at every impulse from the
// start of the sweep over more than a period. The per-sample factor is
// single precision: in slow sweeps it is off by a few parts in a thousand.
TEST(PhaserAudio, SweepRisesAndFallsExponentially) {
  const struct {
    float rate;
    float rateValue;
    float range;
    size_t spacing;
  } cases[] = {
      {44100.0f, 0.3f, 0.5f, 2048},
      {96000.0f, 0.45f, 1.0f, 4096},
      {22050.0f, 0.2f, 0.0f, 1024},
  };
  for (const auto& c : cases) {
    test::Settings settings = kChainAlone;
    settings.insert(settings.end(), {{kRate, c.rateValue}, {kRange, c.range}});
    test::HostRig rig(HV_PHASER_PLUGIN, {.rate = c.rate, .values = settings});
    ASSERT_TRUE(rig.loaded());
    const double r = rangeFactorOf(c.range);
    const double rightHz = freeRateHz(c.rateValue);
    const double leftHz = freeRateHz(0.9 * c.rateValue);
    const size_t frames = static_cast<size_t>(1.1 / leftHz * c.rate);
    const test::Channels out = rig.run(impulses(frames, c.spacing));
    for (size_t n = 0; n < frames; n += c.spacing) {
      for (const auto& [sweepHz, y] : {std::pair{rightHz, out.second[n]}, std::pair{leftHz, out.first[n]}}) {
        const double x = std::fmod(2.0 * sweepHz * static_cast<double>(n) / c.rate, 2.0);
        const double triangle = x <= 1.0 ? x : 2.0 - x;
        ASSERT_NEAR(std::log(breakHz(y, c.rate) / 100.0) / std::log(r), triangle, 1e-2)
            << c.rate << " Hz, sweep at " << sweepHz << " Hz, frame " << n;
      }
    }
  }
}

// Feedback and Depth glide on the 40 ms smoother: k frames after a change
// they have covered 1 - c^(k+1) of it, c = exp(-2π / (rate · 40 ms)), so 63 %
// after 40 ms / 2π, at any rate. Depth is read from the mix beside a chain at
// Depth 1 (y = x + d (chain - x), the chain the same at any Depth); the loop
// gain from an impulse's first echo, which the loop adds to the chain's own
// second sample: g a^4 beside the same impulse without feedback, a^2 being
// the chain's first sample.
TEST(PhaserAudio, FeedbackAndDepthGlideOverFortyMilliseconds) {
  for (float rate : {44100.0f, 96000.0f}) {
    const double c = std::exp(-2.0 * M_PI / (rate * 0.04));
    const auto covered = [c](size_t k) { return 1.0 - std::pow(c, static_cast<double>(k + 1)); };
    const size_t timeConstant = static_cast<size_t>(std::lround(rate * 0.04 / (2.0 * M_PI)));
    EXPECT_NEAR(covered(timeConstant - 1), 1.0 - std::exp(-1.0), 1e-3);

    const auto noise = test::noise(2048 + 6 * timeConstant, 0.5f, 11);
    const std::vector<float> before(noise.begin(), noise.begin() + 2048);
    const std::vector<float> after(noise.begin() + 2048, noise.end());
    test::HostRig gliding(HV_PHASER_PLUGIN, {.rate = rate, .values = {{kDepth, 0.0f}}});
    test::HostRig full(HV_PHASER_PLUGIN, {.rate = rate, .values = {{kDepth, 1.0f}}});
    ASSERT_TRUE(gliding.loaded() && full.loaded());
    gliding.run(before);
    full.run(before);
    gliding.set(kDepth, 1.0f);
    const auto mixed = gliding.run(after).second;
    const auto chain = full.run(after).second;
    for (size_t k = 0; k < after.size(); ++k) {
      if (std::fabs(chain[k] - after[k]) < 0.1f) continue;
      ASSERT_NEAR((mixed[k] - after[k]) / (chain[k] - after[k]), covered(k), 1e-4) << rate << " Depth, frame " << k;
    }

    test::Settings slowest = kChainAlone;
    slowest.insert(slowest.end(), {{kRate, 0.0f}, {kRange, 0.0f}});
    for (size_t k : {size_t{0}, size_t{50}, timeConstant - 2, 3 * timeConstant}) {
      test::HostRig looped(HV_PHASER_PLUGIN, {.rate = rate, .values = slowest});
      test::HostRig open(HV_PHASER_PLUGIN, {.rate = rate, .values = slowest});
      ASSERT_TRUE(looped.loaded() && open.loaded());
      const std::vector<float> silence(2048, 0.0f);
      looped.run(silence);
      open.run(silence);
      looped.set(kFeedback, 1.0f);
      std::vector<float> probe = impulseAt(k);
      probe.push_back(0.0f);
      const auto withLoop = looped.run(probe).first;
      const auto without = open.run(probe).first;
      const double gain = (withLoop[k + 1] - without[k + 1]) / (static_cast<double>(without[k]) * without[k]);
      EXPECT_NEAR(gain, 0.95 * covered(k + 1), 1e-5) << rate << " Feedback, frame " << k + 1;
    }
  }
}

// Rate, Range and Stages are read once, at the start of a block. A change
// between blocks applies in full from the next block's first frame: Stages
// at that frame, Range and Rate in the factor of every frame after it,
// without a glide.
TEST(PhaserAudio, SweepSettingsChangeInFullAtTheNextBlock) {
  const float rate = 44100.0f;
  const float slowValue = 0.2f;
  const float fastValue = 0.7f;
  const size_t boundary = 4096;
  test::Settings settings = kChainAlone;
  settings.insert(settings.end(), {{kRate, slowValue}, {kRange, 0.0f}});
  test::HostRig rig(HV_PHASER_PLUGIN, {.rate = rate, .values = settings});
  ASSERT_TRUE(rig.loaded());
  rig.run(std::vector<float>(boundary, 0.0f));
  rig.set(kStages, 0.2f);
  rig.set(kRange, 1.0f);
  rig.set(kRate, fastValue);
  const test::Channels out = rig.run(impulses(3000, 1024));
  // log(f / 100 Hz): the slow factor of 2 up to the boundary, then the fast
  // factor of 20.
  const double atBoundary = std::log(2.0) * 2.0 * freeRateHz(slowValue) * boundary / rate;
  for (size_t k : {size_t{0}, size_t{1024}, size_t{2048}}) {
    const double expected = atBoundary + std::log(20.0) * 2.0 * freeRateHz(fastValue) * static_cast<double>(k) / rate;
    EXPECT_NEAR(std::log(breakHz(out.second[k], rate, 4) / 100.0), expected, 2e-3) << k;
  }
}

// A change that arrives while a block is being processed waits for the
// next block. Automation from another thread moves Stages between 2 and 4
// for as long as one long block of noise lasts: the block plays at one count
// from its first frame to its last (either, as the value stood when the
// block began), and the count set after it plays from the next block on.
// The block is long so that the automation runs during it even on a busy
// machine; a right effect passes whenever the thread runs.
TEST(PhaserAudio, ChangesWithinABlockWaitForTheNextBlock) {
  const float rate = 44100.0f;
  const auto noise = test::noise(1 << 19, 0.5f, 12);
  const auto next = test::noise(4096, 0.5f, 13);
  const test::Settings settings = {{kRate, 0.6f}, {kStages, 0.0f}};
  constexpr float kTwo = 0.0f;
  constexpr float kFour = 0.2f;
  // The long block with `automate` running beside it, then Stages 12 for
  // the next block.
  const auto blockAndNext = [&](test::HostRig& rig, bool automate) {
    std::vector<float> left = noise, right = noise;
    std::vector<std::vector<float>> block(2, std::vector<float>(noise.size()));
    float* in[] = {left.data(), right.data()};
    float* out[] = {block[0].data(), block[1].data()};
    std::atomic<bool> done{false};
    std::atomic<int> rounds{0};
    std::thread automation([&] {
      for (; automate && !done.load(); ++rounds) rig.set(kStages, rounds % 2 == 0 ? kFour : kTwo);
    });
    // The automation is under way before the block begins.
    while (automate && rounds.load() == 0) std::this_thread::yield();
    rig.plugin->process(in, out, static_cast<VstInt32>(noise.size()));
    done = true;
    automation.join();
    rig.set(kStages, 1.0f);
    return std::pair{block, test::processBlock<float>(*rig.plugin, {next, next})};
  };
  test::HostRig automated(HV_PHASER_PLUGIN, {.rate = rate, .values = settings});
  test::HostRig atTwo(HV_PHASER_PLUGIN, {.rate = rate, .values = settings});
  test::HostRig atFour(HV_PHASER_PLUGIN, {.rate = rate, .values = settings});
  ASSERT_TRUE(automated.loaded() && atTwo.loaded() && atFour.loaded());
  atFour.set(kStages, kFour);
  const auto expectedTwo = blockAndNext(atTwo, false);
  const auto expectedFour = blockAndNext(atFour, false);
  ASSERT_TRUE(expectedTwo.first != expectedFour.first);
  const auto out = blockAndNext(automated, true);
  EXPECT_TRUE(out == expectedTwo || out == expectedFour);
}

// A transport start moves both sweeps back to 100 Hz and changes nothing
// else. The direction stays: a sweep that was falling steps once below
// 100 Hz and turns, two frames behind one that was rising (with Rate and
// Range at 1, at 2560 frames the right sweep falls, the left still rises;
// log(f / 100 Hz) in steps of the factor). And the stages keep ringing:
// after 64 frames of noise, the slowest sweep still next to 100 Hz, a
// restart into silence plays on the tail that the same instance plays
// without the restart, within 0.2 % of its peak.
TEST(PhaserAudio, TransportStartKeepsTheStagesAndTheDirection) {
  const float rate = 44100.0f;
  test::Settings fastest = kChainAlone;
  fastest.insert(fastest.end(), {{kRate, 1.0f}, {kRange, 1.0f}});
  const double rightStep = std::log(20.0) * 2.0 * freeRateHz(1.0) / rate;
  const double leftStep = std::log(20.0) * 2.0 * freeRateHz(0.9) / rate;
  for (size_t k : {size_t{1}, size_t{64}}) {
    test::HostRig rig(HV_PHASER_PLUGIN, {.rate = rate, .values = fastest});
    ASSERT_TRUE(rig.loaded());
    rig.run(std::vector<float>(2560, 0.0f));
    rig.startTransport();
    const test::Channels out = rig.run(impulseAt(k));
    EXPECT_NEAR(std::log(breakHz(out.second[k], rate) / 100.0) / rightStep, static_cast<double>(k) - 2.0, 0.05) << k;
    EXPECT_NEAR(std::log(breakHz(out.first[k], rate) / 100.0) / leftStep, static_cast<double>(k), 0.05) << k;
  }

  const test::Settings ringing = {{kDepth, 1.0f}, {kFeedback, 1.0f}, {kStages, 1.0f}, {kRate, 0.0f}};
  test::HostRig restarted(HV_PHASER_PLUGIN, {.rate = rate, .values = ringing});
  test::HostRig playedOn(HV_PHASER_PLUGIN, {.rate = rate, .values = ringing});
  ASSERT_TRUE(restarted.loaded() && playedOn.loaded());
  const auto noise = test::noise(64, 0.05f, 14);
  restarted.run(noise);
  playedOn.run(noise);
  restarted.startTransport();
  const std::vector<float> silence(2048, 0.0f);
  const auto tail = restarted.run(silence).first;
  const auto reference = playedOn.run(silence).first;
  const float loudest = test::peak(reference);
  EXPECT_GT(loudest, 0.05f);
  for (size_t n = 0; n < tail.size(); ++n) ASSERT_NEAR(tail[n], reference[n], 2e-3f * loudest) << n;
}

}  // namespace
}  // namespace hv::phaser
