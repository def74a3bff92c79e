// Checks of the sections Channel and Tarvel share (effects/strip),
// run by each strip's suite on its own Plugin: the shared indices are the
// same in both, the strip's own ones are passed in.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "effects/strip/StripParameters.h"
#include "tests/support/InProcessRig.h"
#include "vst/AudioEffect.h"

namespace hv::test {

struct TouchCase {
  int tag;
  int section;  // -1: nothing switches
};

// A touched knob switches its own section on and no other; a section
// already on keeps its value only when it is exactly 1.
template <typename Plugin>
void expectTouchedKnobsSwitchTheirSections(std::initializer_list<int> sections,
                                           std::initializer_list<TouchCase> cases) {
  for (const TouchCase& c : cases) {
    InProcessRig<Plugin> rig;
    rig.plugin->parameterTouched(c.tag);
    for (int section : sections)
      EXPECT_EQ(rig.plugin->getParameter(section), section == c.section ? 1.0f : 0.0f)
          << "tag " << c.tag << " section " << section;
  }
  InProcessRig<Plugin> rig;
  rig.set(strip::kHPFOn, 0.7f);
  rig.plugin->parameterTouched(strip::kHPFCut);
  EXPECT_EQ(rig.plugin->getParameter(strip::kHPFOn), 1.0f);
}

// Through the real entry: touching `tag` twice switches `section` on,
// refreshes the host's display once and automates nothing.
template <typename Plugin>
void expectTouchRefreshesTheHostDisplayOnce(const char* path, int tag, int section) {
  ScopedDataHome home;
  auto instance = loadPlugin(path);
  ASSERT_TRUE(instance);
  auto* plugin = static_cast<Plugin*>(static_cast<AudioEffect*>(instance->effect()->object));
  instance->context().clearRecords();
  plugin->parameterTouched(tag);
  plugin->parameterTouched(tag);
  EXPECT_EQ(instance->getParameter(section), 1.0f);
  EXPECT_EQ(instance->context().recordsOf(audioMasterUpdateDisplay).size(), 1u);
  EXPECT_TRUE(instance->context().recordsOf(audioMasterAutomate).empty());
}

// Which order each position of the switch runs (thirds read with strict
// "below" tests at 0.33 and 0.66), told apart by a steady level of -20 dB that
// the low shelf lifts by 12 dB:
// - the compressor (threshold -14 dB, 10:1) squeezes it only after the
//   equaliser: in G-E-C and E-G-C;
// - the gate (threshold -14 dB) lets it through only after the equaliser: in
//   E-G-C; before it, the gate closes.
template <typename Plugin>
void expectOrderSwitchPositions(const strip::StripIndices& at) {
  using namespace strip;
  const std::vector<float> dc(20000, 0.1f);
  const auto settled = [&](float order, bool gate) {
    InProcessRig<Plugin> rig;
    for (const auto& [index, value] : {std::pair{kEQOn, 1.0f}, {kLFGain, 1.0f}, {at.lfPkOn, 0.0f}, {kCompOn, 1.0f},
                                       {kCPThresh, 0.65f}, {kCPRatio, 1.0f}, {kGTThresh, 0.65f}, {kGCEOrder, order}})
      rig.set(index, value);
    rig.set(kGateOn, gate ? 1.0f : 0.0f);
    rig.plugin->refreshParameters();
    return rig.run(dc).first.back();
  };
  const float lifted = settled(0.0f, false);  // G-C-E: the shelf's +12 dB, uncompressed
  const float squeezed = settled(1.0f, false);
  ASSERT_GT(lifted, 0.39f);
  ASSERT_LT(squeezed, 0.3f);
  const struct {
    float order;
    float withoutGate, withGate;
  } cases[] = {
      {0.0f, lifted, 0.0f},   {0.3299f, lifted, 0.0f},    // G-C-E
      {0.33f, squeezed, 0.0f}, {0.5f, squeezed, 0.0f},     // G-E-C
      {0.6599f, squeezed, 0.0f},                           //
      {0.66f, squeezed, squeezed}, {1.0f, squeezed, squeezed},  // E-G-C
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(settled(c.order, false), c.withoutGate, 1e-5f) << "order " << c.order;
    EXPECT_NEAR(settled(c.order, true), c.withGate, 1e-5f) << "order " << c.order << " with the gate";
  }
}

// A knob's law checked where it is heard: a figure measured at the output
// against the figure the law gives, within a relative tolerance.
template <typename Plugin>
struct LawCase {
  const char* what;
  std::vector<std::pair<int, float>> settings;
  float (*measure)(InProcessRig<Plugin>& rig);
  double expected;
  double tolerance;
};

namespace laws {

constexpr double kRate = 44100.0;

// Output over input RMS of a sine of amplitude 0.1, once settled.
template <typename Plugin, int kHz>
float sineGain(InProcessRig<Plugin>& rig) {
  const auto in = sine(44100, static_cast<float>(kHz), 0.1f);
  const auto out = rig.run(in).first;
  double inPower = 0.0, outPower = 0.0;
  for (size_t i = 22050; i < in.size(); ++i) {
    inPower += double(in[i]) * in[i];
    outPower += double(out[i]) * out[i];
  }
  return static_cast<float>(std::sqrt(outPower / inPower));
}

// Steady levels one after another.
inline std::vector<float> steps(std::initializer_list<std::pair<size_t, float>> parts) {
  std::vector<float> out;
  for (const auto& [frames, level] : parts) out.insert(out.end(), frames, level);
  return out;
}

// An envelope's step factor over n frames: exp(-1000 n / (ms * rate)).
inline double envelopeFactor(double ms, double frames) { return std::exp(-1000.0 * frames / (ms * kRate)); }

// The gate (threshold -20 dB) opening on a level of 0.5 from silence: how
// much of its way to fully open is left after 2205 frames (50 ms), relative
// to frame 100.
template <typename Plugin>
float gateAttack(InProcessRig<Plugin>& rig) {
  const auto out = rig.run(steps({{8000, 0.5f}})).first;
  return (1.0f - out[2305] / 0.5f) / (1.0f - out[100] / 0.5f);
}

// Where `out` drops to a tenth of its level after frame `from`: the step
// from a note of 0.5 to 0.05 reaching the output (Channel's look-ahead
// delays it).
inline size_t dropAfter(const std::vector<float>& out, size_t from) {
  while (from < out.size() && !(out[from] < 0.2f * out[from - 1])) ++from;
  return from;
}

// A 100 ms note of 0.5 under a slow attack, then 0.05 (below the
// threshold): the frames the gate holds its gain before it falls.
template <typename Plugin>
float gateHold(InProcessRig<Plugin>& rig) {
  const auto out = rig.run(steps({{4410, 0.5f}, {20000, 0.05f}})).first;
  const size_t first = dropAfter(out, 4410);
  for (size_t i = first; i < out.size(); ++i)
    if (out[i] != out[first]) return static_cast<float>(i - first);
  return 0.0f;
}

// After a long note the gate releases toward closed on 0.05: its gain's
// fall over 4410 frames (100 ms), past the first 100.
template <typename Plugin>
float gateRelease(InProcessRig<Plugin>& rig) {
  const auto out = rig.run(steps({{4410, 0.5f}, {10000, 0.05f}})).first;
  const size_t first = dropAfter(out, 4410);
  return out[first + 4510] / out[first + 100];
}

// The compressor's gain in dB over (slope - 1), frame by frame of the
// input: its envelope, in dB over its threshold.
template <typename Plugin>
std::vector<double> compressorEnvelope(InProcessRig<Plugin>& rig, const std::vector<float>& in, double slope) {
  const auto delay = static_cast<size_t>(rig.plugin->getAeffect()->initialDelay);
  const auto out = rig.run(in).first;
  std::vector<double> env(out.size() - delay);
  for (size_t i = 0; i < env.size(); ++i)
    env[i] = std::log(out[i + delay] / in[i]) * 8.685889 / (slope - 1.0);
  return env;
}

// Compressor at -20 dB, 10:1 (slope 0.1), fed 0.01 then 1.0 (20 dB over):
// the share of the 20 dB its envelope has still to rise after 50 ms.
template <typename Plugin>
float compressorAttack(InProcessRig<Plugin>& rig) {
  const auto env = compressorEnvelope(rig, steps({{4410, 0.01f}, {8000, 1.0f}}), 0.1);
  return static_cast<float>((20.0 - env[4410 + 2305]) / (20.0 - env[4410 + 100]));
}

// Then back to 0.01 (under the threshold): its fall over 100 ms.
template <typename Plugin>
float compressorRelease(InProcessRig<Plugin>& rig) {
  const auto env = compressorEnvelope(rig, steps({{22050, 1.0f}, {10000, 0.01f}}), 0.1);
  return static_cast<float>(env[22050 + 4510] / env[22050 + 100]);
}

}  // namespace laws

// The cut-offs, the bands' frequencies and gains and the gate's and
// compressor's times, each at values where a wrong normalisation shows.
template <typename Plugin>
std::vector<LawCase<Plugin>> stripLawCases(const strip::StripIndices& at) {
  using namespace strip;
  using namespace laws;
  const double butterworthAtCutoff = std::sqrt(0.5);
  return {
      // High-pass v^2 * 1490 + 10 Hz, low-pass v^2 * 13500 + 1500 Hz: -3 dB there.
      {"HPFCut 0.5: 382.5 Hz", {{kHPFOn, 1}, {kHPFCut, 0.5f}}, sineGain<Plugin, 382>, butterworthAtCutoff, 0.01},
      {"HPFCut 1: 1500 Hz", {{kHPFOn, 1}, {kHPFCut, 1.0f}}, sineGain<Plugin, 1500>, butterworthAtCutoff, 0.01},
      {"LPFCut 0.5: 4875 Hz", {{kLPFOn, 1}, {kLPFCut, 0.5f}}, sineGain<Plugin, 4875>, butterworthAtCutoff, 0.01},
      // The narrowest bells at their centres, v^2 * span + minimum (a few per
      // cent off the centre they would lose a quarter of their gain); gains 1,
      // 0, 0.75 and 0.25 give factors 4, 0.25, 2.5 and 0.625.
      {"LF bell at 172.5 Hz, +12 dB", {{kEQOn, 1}, {at.lfPkOn, 1}, {kLFQ, 1}, {kLFGain, 1.0f}},
       sineGain<Plugin, 172>, 4.0, 0.02},
      {"LMF at 612.5 Hz, -12 dB", {{kEQOn, 1}, {kLMFQ, 1}, {kLMFGain, 0.0f}}, sineGain<Plugin, 612>, 0.25, 0.02},
      {"HMF 0.3: 1084 Hz, 2.5x", {{kEQOn, 1}, {kHMFQ, 1}, {kHMFFreq, 0.3f}, {kHMFGain, 0.75f}},
       sineGain<Plugin, 1084>, 2.5, 0.02},
      {"HF bell at 6125 Hz, 0.625x", {{kEQOn, 1}, {at.hfPkOn, 1}, {at.hfq, 1}, {kHFGain, 0.25f}},
       sineGain<Plugin, 6125>, 0.625, 0.02},
      // Gate at -20 dB: attack v^2 * 199.9 + 0.1 ms, hold v^2 * 1000 ms, release v^2 * 950 + 50 ms.
      {"GTAtt 0.5: 50.075 ms", {{kGateOn, 1}, {kGTThresh, 0.5f}, {kGTAtt, 0.5f}}, gateAttack<Plugin>,
       envelopeFactor(50.075, 2205), 0.01},
      {"GTHold 0.3: 90 ms", {{kGateOn, 1}, {kGTThresh, 0.5f}, {kGTAtt, 1.0f}, {kGTHold, 0.3f}}, gateHold<Plugin>,
       std::ceil(90.0 * 44.1), 0.001},
      {"GTRel 0.5: 287.5 ms", {{kGateOn, 1}, {kGTThresh, 0.5f}, {kGTRel, 0.5f}}, gateRelease<Plugin>,
       envelopeFactor(287.5, 4410), 0.01},
      // Compressor at -20 dB, 10:1: attack v^2 * 199.9 + 0.1 ms, release v^2 * 950 + 50 ms.
      {"CPAtt 0.5: 50.075 ms", {{kCompOn, 1}, {kCPThresh, 0.5f}, {kCPRatio, 1.0f}, {kCPAtt, 0.5f}},
       compressorAttack<Plugin>, envelopeFactor(50.075, 2205), 0.01},
      {"CPRel 0.5: 287.5 ms", {{kCompOn, 1}, {kCPThresh, 0.5f}, {kCPRatio, 1.0f}, {kCPRel, 0.5f}},
       compressorRelease<Plugin>, envelopeFactor(287.5, 4410), 0.01},
  };
}

template <typename Plugin>
void expectLawsAtTheOutput(const std::vector<LawCase<Plugin>>& cases) {
  for (const LawCase<Plugin>& c : cases) {
    InProcessRig<Plugin> rig;
    for (const auto& [index, value] : c.settings) rig.set(index, value);
    rig.plugin->refreshParameters();
    const double measured = c.measure(rig);
    EXPECT_NEAR(measured, c.expected, c.tolerance * std::fabs(c.expected)) << c.what;
  }
}

// The low band, switched at index `lfPkOn` in this strip: a +12 dB bell
// leaves DC alone, a low shelf lifts it fourfold.
template <typename Plugin>
void expectLowBandBellOrShelf(int lfPkOn) {
  const std::vector<float> dc(20000, 0.1f);
  const auto lowBandAtDc = [&](float peaking) {
    InProcessRig<Plugin> rig;
    rig.set(strip::kEQOn, 1.0f);
    rig.set(strip::kLFGain, 1.0f);
    rig.set(lfPkOn, peaking);
    rig.plugin->refreshParameters();
    return rig.run(dc).first.back();
  };
  EXPECT_NEAR(lowBandAtDc(1.0f), 0.1f, 1e-4f);
  EXPECT_NEAR(lowBandAtDc(0.0f), 0.4f, 1e-4f);
}

// The gate's range switch, at index `lowRange` in this strip: at the lowest
// threshold a -60 dB tone is closed out with the 40 dB range and passes
// with the 80 dB one.
template <typename Plugin>
void expectGateRangeSwitch(int lowRange) {
  const auto quiet = sine(20000, 500.0f, 0.001f);  // -60 dB
  const auto gated = [&](float range) {
    InProcessRig<Plugin> rig;
    rig.set(strip::kGateOn, 1.0f);
    rig.set(strip::kGTThresh, 0.0f);
    rig.set(lowRange, range);
    return peak(rig.run(quiet).first, 10000);
  };
  EXPECT_EQ(gated(0.0f), 0.0f);
  EXPECT_NEAR(gated(1.0f), 0.001f, 1e-5f);
}

}  // namespace hv::test
