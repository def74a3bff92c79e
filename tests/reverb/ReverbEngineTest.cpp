/*
 * Tests the reverb engine by reading and setting its public fields directly: line lengths and tap
 * offsets, the timing of each kind of delay line, how tank and early taps form the outputs, the
 * balance and width mixes, the per-block ramps, and the handling of NaN, infinite, huge and
 * out-of-range input. The helpers drive the engine in the order its owner uses: setRoomSize, then
 * prepareBlock with the frame count, then one process call per frame. Tests that skip runBlock
 * keep that order by hand, and the ones that plant markers call prepareBlock before their single
 * process call.
 */
#include "effects/reverb/ReverbEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "tests/dsp/Signals.h"

namespace hv::reverb {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The rate is set before reset(), so the reset works from the chosen rate; the expected line
// lengths differ between 44.1 and 96 kHz.
std::unique_ptr<ReverbEngine> makeEngine(float sampleRate = 44100.0f) {
  auto engine = std::make_unique<ReverbEngine>();
  engine->sampleRate = sampleRate;
  engine->reset();
  return engine;
}

// One block as the owner runs it; `input(frame)` gives the mono input of
// both channels, `output` gets each frame's pair.
using Input = std::function<float(int frame)>;
using Output = std::function<void(int frame, float left, float right)>;

// Frame numbers passed to input and output count from firstFrame, so an input such as impulseAt
// sees one continuous timeline across blocks. The output callback is optional and is only called
// when it holds a target.
void runBlock(ReverbEngine& engine, float roomSize, int frames, int firstFrame, const Input& input,
              const Output& output = {}) {
  engine.setRoomSize(roomSize);
  engine.prepareBlock(frames);
  for (int i = 0; i < frames; ++i) {
    float left = input(firstFrame + i);
    float right = left;
    engine.process(left, right);
    if (output) output(firstFrame + i, left, right);
  }
}

// Mono response of `frames` frames, run in blocks of 256.
std::vector<float> leftResponse(ReverbEngine& engine, float roomSize, int frames,
                                const Input& input) {
  // One output slot per frame; the final block is shorter when frames is not a multiple of 256,
  // e.g. 6000 frames give 23 full blocks and one of 112. Only the left channel is kept.
  std::vector<float> out(static_cast<size_t>(frames));
  for (int first = 0; first < frames; first += 256) {
    runBlock(engine, roomSize, std::min(256, frames - first), first, input,
             [&](int frame, float left, float) { out[static_cast<size_t>(frame)] = left; });
  }
  return out;
}

Input impulseAt(int at) {
  return [at](int frame) { return frame == at ? 1.0f : 0.0f; };
}

// The generator sits behind a shared_ptr so every copy of the returned std::function draws from
// one sequence instead of each copy starting its own.
Input noise() {
  auto source = std::make_shared<test::Noise>();
  return [source](int) { return 0.5f * source->next(); };
}

template <typename Line>
void expectInsideTheLine(const Line& line, const char* what) {
  EXPECT_GE(line.length, 0) << what;
  EXPECT_LE(line.length, kLineCapacity) << what;
  // Clamped at 0 so a zero-length line still accepts index 0 and its taps at 0 rather than failing
  // every bound.
  const int32_t last = std::max(line.length - 1, 0);
  EXPECT_GE(line.writeIndex, 0) << what;
  EXPECT_LE(line.writeIndex, last) << what;
  for (const int32_t offset : line.taps.offsets) {
    EXPECT_GE(offset, 0) << what;
    EXPECT_LE(offset, last) << what;
  }
}

// Input diffusers and the predelay have no taps, so only their length and write index are checked;
// the predelay's length itself is not bounded here.
void expectEveryLineInside(const ReverbEngine& engine) {
  for (const TappedAllPass& line : engine.tankAllPasses) expectInsideTheLine(line, "tank all-pass");
  for (const TappedDelay& line : engine.tankDelays) expectInsideTheLine(line, "tank delay");
  for (const MultiTapDelay& line : engine.earlyLines) expectInsideTheLine(line, "early line");
  for (const AllPassDelay& line : engine.inputDiffusers) {
    EXPECT_LE(line.length, kLineCapacity);
    EXPECT_LE(line.writeIndex, std::max(line.length - 1, 0));
  }
  EXPECT_LE(engine.predelay.writeIndex, std::max(engine.predelay.length - 1, 0));
}

template <typename Line>
bool silent(const Line& line) {
  return std::all_of(line.buffer.begin(), line.buffer.end(), [](float s) { return s == 0.0f; });
}

// Only the tank's all-passes and delays count; early lines, diffusers and the predelay may still
// hold samples.
bool tankSilent(const ReverbEngine& engine) {
  return std::all_of(engine.tankAllPasses.begin(), engine.tankAllPasses.end(),
                     silent<TappedAllPass>) &&
         std::all_of(engine.tankDelays.begin(), engine.tankDelays.end(), silent<TappedDelay>);
}

// Each case lists the expected integer lengths and taps for one rate and room; unused tap slots
// are 0. A room change also puts every tank write index back at 0.
TEST(ReverbEngine, LineLengthsAndTapsFollowTheRateAndTheRoom) {
  struct Line {
    int32_t length;
    std::array<int32_t, 3> taps;
  };
  struct Case {
    float sampleRate;
    float roomSize;
    std::array<int32_t, 4> diffusers;
    std::array<Line, 4> allPasses;
    std::array<Line, 4> delays;
    std::array<int32_t, 2> earlyLengths;
    std::array<std::array<int32_t, 6>, 2> earlyTaps;
  };
  const Case cases[] = {
      {44100.0f,
       1.0f,
       {211, 158, 560, 410},
       {{{882, {0, 0, 0}}, {2646, {264, 1808, 0}}, {1323, {0, 0, 0}}, {3924, {1367, 485, 0}}}},
       {{{6615, {2954, 485, 5336}},
         {5292, {1587, 3924, 0}},
         {6174, {392, 4365, 0}},
         {4851, {2954, 180, 0}}}},
       {3924, 3042},
       {{{877, 965, 1561, 1715, 1825, 3051}, {436, 485, 802, 833, 939, 1900}}}},
      {96000.0f,
       0.5f,
       {460, 345, 1219, 892},
       {{{1007, {0, 0, 0}}, {3023, {302, 2066, 0}}, {1511, {0, 0, 0}}, {4485, {1562, 554, 0}}}},
       {{{7560, {3376, 554, 6098}},
         {6047, {1814, 4485, 0}},
         {7055, {448, 4989, 0}},
         {5543, {3376, 206, 0}}}},
       {8544, 6624},
       {{{1910, 2102, 3398, 3734, 3974, 6643}, {950, 1056, 1747, 1814, 2044, 4137}}}},
  };
  for (const Case& c : cases) {
    auto engine = makeEngine(c.sampleRate);
    engine->setRoomSize(c.roomSize);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(engine->inputDiffusers[i].length, c.diffusers[i]) << c.sampleRate << " " << i;
      const TappedAllPass& allPass = engine->tankAllPasses[i];
      const TappedDelay& delay = engine->tankDelays[i];
      EXPECT_EQ(allPass.length, c.allPasses[i].length) << c.sampleRate << " " << i;
      EXPECT_EQ(delay.length, c.delays[i].length) << c.sampleRate << " " << i;
      EXPECT_EQ(allPass.writeIndex, 0);
      EXPECT_EQ(delay.writeIndex, 0);
      for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(allPass.taps.offsets[k], c.allPasses[i].taps[k]) << c.sampleRate << " " << i;
        EXPECT_EQ(delay.taps.offsets[k], c.delays[i].taps[k]) << c.sampleRate << " " << i;
      }
    }
    for (size_t side = 0; side < 2; ++side) {
      EXPECT_EQ(engine->earlyLines[side].length, c.earlyLengths[side]);
      for (size_t k = 0; k < 6; ++k)
        EXPECT_EQ(engine->earlyLines[side].taps.offsets[k], c.earlyTaps[side][k]) << side << " " << k;
    }
  }
}

TEST(ReverbEngine, LinesDelayAndTapAsTheyShould) {
  // Early line: the taps are read before the write, so an impulse shows on
  // the tap of offset d after length - d frames, on the output after length.
  auto engine = makeEngine();
  // A 10-frame line with taps at offsets 2 and 7: tap(1) reads offsets[0], so the impulse shows
  // there at n = 10 - 2 = 8, on tap(2) at n = 10 - 7 = 3, and on the output at n = 10.
  MultiTapDelay& early = engine->earlyLines[0];
  early.buffer.fill(0.0f);
  early.length = 10;
  early.writeIndex = 0;
  early.taps.offsets = {2, 7, 0, 0, 0, 0};
  for (int n = 0; n <= 10; ++n) {
    EXPECT_EQ(early.tap(1), n == 8 ? 1.0f : 0.0f) << n;
    EXPECT_EQ(early.tap(2), n == 3 ? 1.0f : 0.0f) << n;
    EXPECT_EQ(early.process(n == 0 ? 1.0f : 0.0f), n == 10 ? 1.0f : 0.0f) << n;
  }
  // Tank delay: the taps are read after the write, so offset d shows the
  // sample of length - 1 - d frames before the current one.
  TappedDelay& delay = engine->tankDelays[0];
  // Offset 0 shows the impulse at n = 10 - 1 - 0 = 9 and offset 4 at n = 5; offset 9, one below
  // the length, reads the sample just written, so it shows at n = 0.
  delay.buffer.fill(0.0f);
  delay.length = 10;
  delay.writeIndex = 0;
  delay.taps.offsets = {0, 4, 9};
  for (int n = 0; n <= 10; ++n) {
    EXPECT_EQ(delay.process(n == 0 ? 1.0f : 0.0f), n == 10 ? 1.0f : 0.0f) << n;
    EXPECT_EQ(delay.tap(1), n == 9 ? 1.0f : 0.0f) << n;
    EXPECT_EQ(delay.tap(2), n == 5 ? 1.0f : 0.0f) << n;
    EXPECT_EQ(delay.tap(3), n == 0 ? 1.0f : 0.0f) << n;
  }
  // Predelay: lengths 0 and 1 give one frame, others their length.
  for (const int32_t length : {0, 1, 5}) {
    PredelayLine& predelay = engine->predelay;
    predelay.buffer.fill(0.0f);
    predelay.writeIndex = 0;
    predelay.length = length;
    // Lengths 0 and 1 both give a one-frame delay, so the impulse comes out at n = 1; length 5
    // gives n = 5.
    const int expected = std::max(length, 1);
    for (int n = 0; n <= expected; ++n)
      EXPECT_EQ(predelay.process(n == 0 ? 1.0f : 0.0f), n == expected ? 1.0f : 0.0f) << length;
  }
}

// A marker in the slot that a tap reads after the next write shows on the
// outputs with that tap's sign and 0.6, on its own side only.
TEST(ReverbEngine, TankTapsFormTheOutputs) {
  enum Line { kAllPass1b, kAllPass2b, kDelay1a, kDelay1b, kDelay2a, kDelay2b };
  struct Case {
    Line line;
    int tap;
    float left;
    float right;
  };
  const Case cases[] = {
      {kDelay2a, 1, 0.6f, 0.0f},   {kDelay2a, 2, 0.6f, 0.0f},    {kAllPass2b, 1, -0.6f, 0.0f},
      {kDelay2b, 1, 0.6f, 0.0f},   {kDelay1a, 1, -0.6f, 0.0f},   {kAllPass1b, 1, -0.6f, 0.0f},
      {kDelay1b, 1, -0.6f, 0.0f},  {kDelay1a, 3, 0.0f, 0.6f},    {kDelay1a, 2, 0.0f, 0.6f},
      {kAllPass1b, 2, 0.0f, -0.6f}, {kDelay1b, 2, 0.0f, 0.6f},   {kDelay2a, 3, 0.0f, -0.6f},
      {kAllPass2b, 2, 0.0f, -0.6f}, {kDelay2b, 2, 0.0f, -0.6f},
  };
  for (const Case& c : cases) {
    // A fresh engine per case so no earlier marker leaks into the sums; balance 1 leaves only the
    // tank on the outputs.
    auto engine = makeEngine();
    engine->balance = 1.0f;
    engine->setRoomSize(0.5f);
    engine->prepareBlock(1);
    // The sample written length - 1 - offset frames before the coming one.
    const auto mark = [&](auto& line) {
      const int32_t offset = line.taps.offsets[static_cast<size_t>(c.tap - 1)];
      // Worked example: length 10, write index 0, offset 4 gives back = 5 and slot (0 - 5 + 10) %
      // 10 = 5. Adding the length keeps the left operand of % non-negative, since back is at most
      // length - 1.
      const int32_t back = line.length - 1 - offset;
      line.buffer[static_cast<size_t>((line.writeIndex - back + line.length) % line.length)] = 1.0f;
    };
    switch (c.line) {
      case kAllPass1b: mark(engine->tankAllPasses[1]); break;
      case kAllPass2b: mark(engine->tankAllPasses[3]); break;
      case kDelay1a: mark(engine->tankDelays[0]); break;
      case kDelay1b: mark(engine->tankDelays[1]); break;
      case kDelay2a: mark(engine->tankDelays[2]); break;
      case kDelay2b: mark(engine->tankDelays[3]); break;
    }
    float left = 0.0f;
    float right = 0.0f;
    engine->process(left, right);
    // The tolerance is tight enough that only the marker times exactly ±0.6 passes.
    EXPECT_NEAR(left, c.left, 1e-12f) << c.line << " tap " << c.tap;
    EXPECT_NEAR(right, c.right, 1e-12f) << c.line << " tap " << c.tap;
  }
}

// Early reflections: each tap with its gain and the line's own output at
// full level, on its own side, plus a direct share of the filtered input.
TEST(ReverbEngine, EarlyReflectionsTapsAndDirectShare) {
  const float gains[] = {0.6f, 0.4f, 0.3f, 0.3f, 0.1f, 0.1f};
  for (size_t side = 0; side < 2; ++side) {
    for (int tap = 0; tap <= 6; ++tap) {  // 0: the line's own output
      auto engine = makeEngine();
      // Balance 0 leaves only the early reflections, so each marker is seen through one early tap
      // alone.
      engine->balance = 0.0f;
      engine->prepareBlock(1);
      MultiTapDelay& line = engine->earlyLines[side];
      const int32_t offset = tap == 0 ? 0 : line.taps.offsets[static_cast<size_t>(tap - 1)];
      // Taps are read before the write: the sample written length - offset
      // frames before the coming one.
      line.buffer[static_cast<size_t>((line.writeIndex + offset) % line.length)] = 1.0f;
      float left = 0.0f;
      float right = 0.0f;
      engine->process(left, right);
      const float expected = tap == 0 ? 1.0f : gains[tap - 1];
      EXPECT_NEAR(side == 0 ? left : right, expected, 1e-12f) << side << " " << tap;
      EXPECT_NEAR(side == 0 ? right : left, 0.0f, 1e-12f) << side << " " << tap;
    }
  }
  // The direct share: 0.5 * (0.4 of its own side + 0.2 of the other).
  auto engine = makeEngine();
  engine->balance = 0.0f;
  engine->prepareBlock(1);
  // A copy of the engine's first filter fed the same 1.0 gives the filtered sample the engine will
  // use without advancing the engine's own filter. Only the left input is nonzero, so both sides
  // carry that one filtered sample: left 0.2 of it and right 0.1.
  DampingFilter reference = engine->dampingFilters[0];
  const float filtered = reference.process(1.0f);
  float left = 1.0f;
  float right = 0.0f;
  engine->process(left, right);
  EXPECT_FLOAT_EQ(left, 0.5f * 0.4f * filtered);
  EXPECT_FLOAT_EQ(right, 0.5f * 0.2f * filtered);
}

// The tank's response moves with the predelay: 0 ms delays it by one frame,
// 10 ms at 44.1 kHz by 441.
TEST(ReverbEngine, PredelayShiftsTheTank) {
  // A fresh engine for each predelay, fed an impulse at frame 512 with the tank alone on the
  // outputs.
  const auto response = [](float predelayMs) {
    auto engine = makeEngine();
    engine->balance = 1.0f;
    engine->predelayMs = predelayMs;
    return leftResponse(*engine, 0.5f, 6000, impulseAt(512));
  };
  const std::vector<float> immediate = response(0.0f);
  const std::vector<float> delayed = response(10.0f);
  const auto first = [](const std::vector<float>& out) {
    return std::find_if(out.begin(), out.end(), [](float s) { return std::fabs(s) > 1e-12f; }) -
           out.begin();
  };
  // The onset must be found well inside the 6000 frames, or the difference below would compare
  // against the end of the buffer.
  ASSERT_LT(first(immediate), 5000);
  // 10 ms at 44.1 kHz is 441 frames; 0 ms already delays by one, so the shift between the two is
  // 441 - 1 = 440.
  EXPECT_EQ(first(delayed) - first(immediate), 440);
  for (size_t n = 512; n + 440 < delayed.size(); ++n)
    ASSERT_NEAR(delayed[n + 440], immediate[n], 1e-6f) << n;
}

TEST(ReverbEngine, BalanceChoosesBetweenEarlyReflectionsAndTank) {
  // The exact equality at balance 0 requires each noise() call to yield the same sequence, since
  // every response draws from a new source.
  const auto response = [](float balance, float roomSize, float predelayMs) {
    auto engine = makeEngine();
    engine->balance = balance;
    engine->predelayMs = predelayMs;
    return leftResponse(*engine, roomSize, 8000, noise());
  };
  // Only the early reflections: the tank's room and predelay do not matter.
  const std::vector<float> early = response(0.0f, 0.5f, 0.0f);
  // Identical to the last bit even though room and predelay differ, so neither reaches the early
  // reflections.
  EXPECT_EQ(early, response(0.0f, 0.9f, 80.0f));
  // Only the tank: its room matters.
  const std::vector<float> tank = response(1.0f, 0.5f, 0.0f);
  EXPECT_NE(tank, response(1.0f, 0.9f, 0.0f));
  EXPECT_NE(tank, early);
  // In between the two are mixed linearly.
  const std::vector<float> half = response(0.5f, 0.5f, 0.0f);
  // Each frame at balance 0.5 is the mean of the two pure responses within 1e-5.
  for (size_t n = 0; n < half.size(); ++n)
    ASSERT_NEAR(half[n], 0.5f * (early[n] + tank[n]), 1e-5f) << n;
}

TEST(ReverbEngine, WidthZeroGivesOneSignalOnBothSides) {
  auto engine = makeEngine();
  engine->width = 0.0f;
  test::Noise source;
  bool apart = false;
  for (int block = 0; block < 20; ++block) {
    engine->setRoomSize(0.5f);
    engine->prepareBlock(256);
    for (int i = 0; i < 256; ++i) {
      // The two sides get different noise, yet width 0 must make them equal exactly on every
      // frame.
      float left = source.next();
      float right = source.next();
      engine->process(left, right);
      ASSERT_EQ(left, right);
    }
  }
  // Changed without another prepareBlock; the sides still separate within the next 256 frames.
  engine->width = 0.5f;
  for (int i = 0; i < 256; ++i) {
    float left = source.next();
    float right = source.next();
    engine->process(left, right);
    apart = apart || left != right;
  }
  EXPECT_TRUE(apart);
}

TEST(ReverbEngine, SameRoomKeepsTheTailAnyChangeClearsTheTank) {
  auto everyBlock = makeEngine();
  auto once = makeEngine();
  once->setRoomSize(0.5f);
  test::Noise source;
  // Noise for the first 10 blocks, then silence, so the 30 silent blocks test that the tail is
  // kept, not just the input path.
  for (int block = 0; block < 40; ++block) {
    // The same room size set again every block must not rebuild the lines: outputs stay identical
    // to the engine that set it once.
    everyBlock->setRoomSize(0.5f);
    everyBlock->prepareBlock(128);
    once->prepareBlock(128);
    for (int i = 0; i < 128; ++i) {
      float left = block < 10 ? source.next() : 0.0f;
      float right = left;
      float otherLeft = left;
      float otherRight = left;
      everyBlock->process(left, right);
      once->process(otherLeft, otherRight);
      ASSERT_EQ(left, otherLeft) << block;
    }
  }
  // The tank still rings after the 30 silent blocks, so the check below is not trivially true.
  ASSERT_FALSE(tankSilent(*everyBlock));
  // One float step above 0.5 counts as a change and clears the whole tank.
  everyBlock->setRoomSize(std::nextafter(0.5f, 1.0f));
  EXPECT_TRUE(tankSilent(*everyBlock));
}

TEST(ReverbEngine, NanRoomSizeNeitherRebuildsNorMovesTheRoom) {
  auto engine = makeEngine();
  std::vector<float> out = leftResponse(*engine, 0.3f, 3000, noise());
  const float roomFactor = engine->roomFactor;
  const TappedDelay before = engine->tankDelays[0];
  // Three NaN room sizes in a row leave the room factor, the remembered 0.3 and the first tank
  // delay's buffer, write index and taps as they were.
  for (int block = 0; block < 3; ++block) engine->setRoomSize(kNaN);
  EXPECT_EQ(engine->roomFactor, roomFactor);
  EXPECT_EQ(engine->lastRoomSize, 0.3f);
  EXPECT_EQ(engine->tankDelays[0].buffer, before.buffer);
  EXPECT_EQ(engine->tankDelays[0].writeIndex, before.writeIndex);
  EXPECT_EQ(engine->tankDelays[0].taps.offsets, before.taps.offsets);
}

// Samples near the float range sum beyond it inside the engine (its owner's
// loop never lets them in, but the engine holds on its own): what it passes
// on is always finite.
TEST(ReverbEngine, SumsBeyondTheFloatRangeNeverLeaveTheEngine) {
  // decayInput 1 gives the longest decay; the huge input lasts 4410 frames, and 40 blocks of 256
  // run 10240 frames, so the tail is checked after it stops.
  for (const float huge : {std::numeric_limits<float>::max(), 3.0e38f, 1.0e38f}) {
    auto engine = makeEngine();
    engine->decayInput = 1.0f;
    int notFinite = 0;
    for (int block = 0; block < 40; ++block) {
      runBlock(
          *engine, 0.9f, 256, block * 256, [huge](int i) { return i < 4410 ? huge : 0.0f; },
          [&](int, float left, float right) { notFinite += std::isfinite(left) && std::isfinite(right) ? 0 : 1; });
    }
    EXPECT_EQ(notFinite, 0) << huge;
  }
}

// Room sizes outside 0..1 from a preset or host, and rates far above the
// usual, never put a length or tap outside its line.
TEST(ReverbEngine, AnyRoomSizeOrRateStaysInsideTheLines) {
  // Every rate is crossed with every room, including both infinities; the 50 ms predelay makes its
  // length grow with the rate.
  for (const float rate : {22050.0f, 44100.0f, 192000.0f, 1.0e6f}) {
    for (const float room : {-5.0f, 2.0f, 1.0e30f, -1.0e30f, kInf, -kInf, 1.0f}) {
      auto engine = makeEngine(rate);
      engine->predelayMs = 50.0f;
      bool finite = true;
      for (int block = 0; block < 8; ++block) {
        runBlock(*engine, room, 256, block * 256, noise(), [&](int, float left, float right) {
          finite = finite && std::isfinite(left) && std::isfinite(right);
        });
      }
      EXPECT_TRUE(finite) << rate << " " << room;
      expectEveryLineInside(*engine);
    }
  }
}

// The predelay's length follows its ramp every frame; shrinking it below the
// write index must wrap, not run on past the line.
TEST(ReverbEngine, PredelayWrapsWhileItsLengthShrinks) {
  auto engine = makeEngine();
  engine->predelayMs = 1000.0f;
  Input input = noise();
  for (int block = 0; block < 200; ++block) {
    // The predelay drops from 1000 ms to 1 ms halfway, so its length shrinks past the write index
    // while the ramp runs.
    if (block == 100) engine->predelayMs = 1.0f;
    engine->setRoomSize(0.5f);
    engine->prepareBlock(64);
    for (int i = 0; i < 64; ++i) {
      // noise() ignores the frame number, so 0 is passed for every frame.
      float left = input(0);
      float right = left;
      engine->process(left, right);
      ASSERT_LT(engine->predelay.writeIndex, std::max(engine->predelay.length, 1)) << block;
    }
  }
  // A predelay longer than the line is held at its capacity.
  engine->predelayMs = 3000.0f;
  // One 512-frame block lets the ramp reach its target, since each block's ramp ends on the set
  // value.
  runBlock(*engine, 0.5f, 512, 0, input);
  EXPECT_EQ(engine->predelay.length, kLineCapacity);
}

TEST(ReverbEngine, FirstBlockRampsEverySettingFromZero) {
  auto engine = makeEngine();
  engine->predelayMs = 100.0f;
  engine->decayInput = 1.0f;
  engine->setRoomSize(0.5f);
  engine->prepareBlock(256);
  const float initialCoefficient = engine->dampingFilters[0].coefficient;
  // 176400 is four times 44.1 kHz; the first coefficient matches 1000 Hz at that rate.
  EXPECT_FLOAT_EQ(initialCoefficient, 2.0f * std::sin(3.1415927f * 1000.0f / 176400.0f));
  for (int n = 1; n <= 256; ++n) {
    float left = 0.0f;
    float right = 0.0f;
    engine->process(left, right);
    // The filters keep their coefficient for 44 frames, then update every 44.
    const bool updated = n >= 45;
    EXPECT_EQ(engine->dampingFilters[0].coefficient != initialCoefficient, updated) << n;
    if (n == 45) {
      // The cutoff ramps linearly from 0 to 18500 over the 256 frames, so at frame 45 it is 45 ×
      // 18500 / 256 ≈ 3251.95 Hz.
      EXPECT_NEAR(engine->dampingFilters[2].cutoff, 45.0f * 18500.0f / 256.0f, 0.01f);
      EXPECT_EQ(engine->dampingFilters[0].cutoff, engine->dampingFilters[2].cutoff);
    }
  }
  EXPECT_NEAR(engine->bandwidthCutoff, 18500.0f, 0.1f);
  EXPECT_NEAR(engine->dampingCutoff, 18500.0f, 0.1f);
  // 100 ms at 44.1 kHz is 4410 samples, reached by the end of the block.
  EXPECT_NEAR(engine->predelaySamples, 4410.0f, 0.05f);
  EXPECT_NEAR(engine->decay, 0.8045f, 1e-5f);
}

TEST(ReverbEngine, Diffusion2FollowsTheDecayWithinItsLimits) {
  struct Case {
    float decayInput;
    float diffusion2;
  };
  // decayInput 0 gives 0.25 and 1 gives 0.5; 0.25 gives about 0.3549.
  for (const Case c : {Case{0.0f, 0.25f}, Case{1.0f, 0.5f}, Case{0.25f, 0.35487498f}}) {
    auto engine = makeEngine();
    engine->decayInput = c.decayInput;
    runBlock(*engine, 0.5f, 64, 0, [](int) { return 0.0f; });
    EXPECT_NEAR(engine->diffusion2, c.diffusion2, 1e-5f) << c.decayInput;
    // Only all-passes 1 and 3 take diffusion2; all-pass 0 keeps 0.5.
    EXPECT_EQ(engine->tankAllPasses[1].gain, engine->diffusion2);
    EXPECT_EQ(engine->tankAllPasses[3].gain, engine->diffusion2);
    EXPECT_EQ(engine->tankAllPasses[0].gain, 0.5f);
  }
}

TEST(ReverbEngine, BlockOfNoFramesKeepsTheRampsFinite) {
  auto engine = makeEngine();
  engine->predelayMs = 20.0f;
  runBlock(*engine, 0.5f, 256, 0, noise());
  const float predelay = engine->predelaySamples;
  engine->predelayMs = 500.0f;
  // A block of no frames must leave every ramp step at 0 rather than a non-finite value.
  engine->prepareBlock(0);
  for (const float step :
       {engine->bandwidthStep, engine->dampingStep, engine->predelayStep, engine->decayStep})
    EXPECT_EQ(step, 0.0f);
  bool finite = true;
  runBlock(*engine, 0.5f, 256, 0, noise(),
           [&](int, float left, float right) { finite = finite && std::isfinite(left + right); });
  EXPECT_TRUE(finite);
  // The next full block still moves the predelay toward its new 500 ms target.
  EXPECT_NE(engine->predelaySamples, predelay);
}

// With the longest decay the tail rings for seconds, stays finite and keeps
// falling, at every rate.
TEST(ReverbEngine, TailIsFiniteAndDecays) {
  for (const float rate : {22050.0f, 32000.0f, 44100.0f, 96000.0f, 192000.0f}) {
    auto engine = makeEngine(rate);
    engine->decayInput = 1.0f;
    const int second = static_cast<int>(rate);
    // Energy is summed per second of output, frame / second choosing the bin, over six seconds.
    std::vector<double> energy(6, 0.0);
    bool finite = true;
    // The last block is cut short so that frame numbers stay below 6 × rate and every bin index
    // stays within 0..5.
    for (int first = 0; first < 6 * second; first += 512) {
      runBlock(*engine, 1.0f, std::min(512, 6 * second - first), first,
               impulseAt(1000), [&](int frame, float left, float right) {
                 finite = finite && std::isfinite(left) && std::isfinite(right);
                 energy[static_cast<size_t>(frame / second)] += left * left + right * right;
               });
    }
    EXPECT_TRUE(finite) << rate;
    EXPECT_GT(energy[0], 1e-3) << rate;
    for (size_t s = 1; s < energy.size(); ++s) EXPECT_LT(energy[s], energy[s - 1]) << rate << " " << s;
    // The sixth second must hold under 0.2 % of the first second's energy.
    EXPECT_LT(energy[5], energy[0] * 2e-3) << rate;
  }
}

// A sample that is not finite is never stored: the output is finite again at
// once, and the tail dies away as usual.
TEST(ReverbEngine, NonFiniteInputDoesNotPinTheOutput) {
  auto engine = makeEngine();
  engine->decayInput = 0.2f;
  test::Noise source;
  // NaN at frame 700, +inf at 900 and −inf at 1100 land inside noise that stops at frame 2000.
  const auto input = [&](int frame) {
    if (frame == 700) return kNaN;
    if (frame == 900) return kInf;
    if (frame == 1100) return -kInf;
    return frame < 2000 ? 0.5f * source.next() : 0.0f;
  };
  float lastPeak = 0.0f;
  for (int first = 0; first < 44100 * 4; first += 256) {
    runBlock(*engine, 0.5f, 256, first, input, [&](int frame, float left, float right) {
      // This ASSERT returns only from the callback, but a failure is still recorded for the test.
      ASSERT_TRUE(std::isfinite(left) && std::isfinite(right)) << frame;
      if (frame >= 44100 * 3) lastPeak = std::max(lastPeak, std::fabs(left));
    });
  }
  // Over the fourth second the left peak stays below 1e-4, so the bad samples left no stuck value.
  EXPECT_LT(lastPeak, 1e-4f);
}

TEST(DampingFilter, PassesLowFrequenciesAndRecoversFromBadInput) {
  DampingFilter filter;
  // Four times 44.1 kHz, set directly since no engine fills it in here.
  filter.sampleRate4 = 176400.0f;
  filter.setCutoff(18500.0f);
  float out = 0.0f;
  // 2000 frames of a constant 1.0 let the filter settle to within 1e-4 of its input.
  for (int i = 0; i < 2000; ++i) out = filter.process(1.0f);
  EXPECT_NEAR(out, 1.0f, 1e-4f);
  // A NaN input yields exactly 0, and an infinite one a finite value; the frames after both stay
  // finite.
  EXPECT_EQ(filter.process(kNaN), 0.0f);
  EXPECT_TRUE(std::isfinite(filter.process(kInf)));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(std::isfinite(filter.process(0.5f)));
}

}  // namespace
}  // namespace hv::reverb
