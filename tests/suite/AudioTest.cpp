// What every effect's audio path keeps: it recovers from NaN and infinite
// samples, allocates nothing while processing, reports as latency the delay
// it really has, and gives the same samples however the host passes them.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/PluginBase.h"
#include "host/HostContext.h"
#include "tests/suite/EffectList.h"
#include "tests/suite/InputChange.h"
#include "tests/suite/Render.h"
#include "tests/suite/SwitchCover.h"
#include "tests/support/AllocationCounter.h"

namespace hv::test {
namespace {

class Audio : public EveryEffect {
 protected:
  const EffectInfo& info() const { return *GetParam().info; }
  // The settings that turn every switch on.
  std::vector<Setting> everySwitchOn() const {
    std::vector<Setting> on;
    for (int i = 1; i < info().numParams(); ++i) {
      const SwitchReading& reading = info().parameters[static_cast<size_t>(i)].reading;
      if (reading.isSwitch()) on.push_back({i, reading.valueOf(reading.positions - 1)});
    }
    return on;
  }
};

// A NaN at frame 100 and an infinity at frame 200 of every input, at the
// defaults, with every switch on and at every position of every switch: the
// output is finite again well before the end, and changes no more than
// silence in their place would (where two instances can sound alike).
TEST_P(Audio, RecoversFromNaNAndInfiniteSamples) {
  std::vector<SwitchSettings> cases{{"defaults", {}},
                                    {"every switch on", everySwitchOn(), info().noiseSwitch >= 0}};
  for (SwitchSettings& position : everySwitchPosition(info())) cases.push_back(std::move(position));
  for (const SwitchSettings& settings : cases) {
    const auto render = [&settings, this](const std::vector<float>& input) {
      EntryRender rig(GetParam().deliverable);
      EXPECT_TRUE(rig.loaded());
      if (!rig.loaded()) return Signal(2, std::vector<float>(input.size()));
      rig.set(settings.settings);
      return renderSignal(rig.instance(), Signal(4, input));
    };
    const Signal out = render(noiseWithBadSamples(40000));
    for (const auto& channel : out) {
      const std::vector<float> tail(channel.begin() + 20000, channel.end());
      EXPECT_TRUE(allFinite(tail)) << settings.name;
    }
    if (settings.playsNoise) continue;
    std::vector<float> silenced = noiseWithBadSamples(40000);
    silenced[100] = silenced[200] = 0.0f;
    const Change change = changeFrom(render(silenced), out);
    EXPECT_TRUE(change.finite && change.frames == 0) << settings.name << ": " << change;
  }
}

// Both process loops over noise, at the defaults, with every knob turned,
// then with every switch on as well and at every position of every switch,
// and the meters read: no allocation.
TEST_P(Audio, AllocatesNothingWhileProcessing) {
  ScopedDataHome home;
  host::HostContext context;
  std::unique_ptr<AudioEffect> effect;
  {
    host::HostContext::ConstructionScope scope(context);
    effect.reset(GetParam().create(&host::HostContext::hostCallback));
  }
  ASSERT_TRUE(effect);
  context.bind(effect->getAeffect());
  // The host's record of each callback grows its own list; the effects that
  // ask for the tempo on every frame would count the host's allocations.
  context.setRecording(false);
  auto* plugin = static_cast<PluginBase*>(effect.get());
  plugin->setSampleRate(44100.0f);
  plugin->resume();

  const size_t frames = 4096;
  std::vector<float> main = noise(frames), key = noise(frames, 0.9f, 3);
  std::vector<float> left = main, right = main, keyLeft = key, keyRight = key, outLeft(frames), outRight(frames);
  std::vector<double> wideMain(main.begin(), main.end()), wideKey(key.begin(), key.end());
  std::vector<double> wideOutLeft(frames), wideOutRight(frames);
  float* inputs[] = {left.data(), right.data(), keyLeft.data(), keyRight.data()};
  float* outputs[] = {outLeft.data(), outRight.data()};
  double* wideInputs[] = {wideMain.data(), wideMain.data(), wideKey.data(), wideKey.data()};
  double* wideOutputs[] = {wideOutLeft.data(), wideOutRight.data()};
  const auto n = static_cast<VstInt32>(frames);
  const std::vector<Setting> on = everySwitchOn();

  startCountingAllocations();
  plugin->processReplacing(inputs, outputs, n);
  for (int i = 1; i < info().numParams(); ++i) {
    if (!info().parameters[static_cast<size_t>(i)].reading.isSwitch()) plugin->setParameter(i, 0.3f);
  }
  plugin->processDoubleReplacing(wideInputs, wideOutputs, n);
  for (const Setting& s : on) plugin->setParameter(s.index, s.value);
  plugin->processReplacing(inputs, outputs, n);
  for (int k = 0; k < 6; ++k) plugin->getMeterLevel(k);
  int allocations = stopCountingAllocations();
  EXPECT_EQ(allocations, 0) << "every switch on";
  EXPECT_TRUE(allFinite(outLeft));

  bool wide = false;
  for (const SwitchSettings& position : everySwitchPosition(info())) {
    for (const Setting& s : position.settings) plugin->setParameter(s.index, s.value);
    startCountingAllocations();
    if (wide) {
      plugin->processDoubleReplacing(wideInputs, wideOutputs, n);
    } else {
      plugin->processReplacing(inputs, outputs, n);
    }
    for (int k = 0; k < 6; ++k) plugin->getMeterLevel(k);
    allocations = stopCountingAllocations();
    EXPECT_EQ(allocations, 0) << position.name;
    wide = !wide;
  }
  context.unbind();
}

// Where an effect reports a latency, an impulse leaves it exactly that many
// frames later, at every rate; the effects that report none keep it at 0.
TEST_P(Audio, ReportedLatencyIsTheRealDelay) {
  for (float rate : {22050.0f, 44100.0f, 48000.0f, 96000.0f, 192000.0f}) {
    EntryRender rig(GetParam().deliverable);
    ASSERT_TRUE(rig.loaded());
    host::Instance& plugin = rig.instance();
    plugin.suspend();
    plugin.setSampleRate(rate);
    plugin.resume();
    const VstInt32 latency = plugin.initialDelay();
    EXPECT_GE(latency, 0) << rate;
    if (latency == 0) continue;
    std::vector<float> impulse(static_cast<size_t>(latency) + 1024, 0.0f);
    impulse[10] = 0.5f;
    const std::vector<std::vector<float>> inputs(static_cast<size_t>(plugin.numInputs()), impulse);
    const auto out = processBlock<float>(plugin, inputs);
    size_t first = 0;
    while (first < out[0].size() && out[0][first] == 0.0f) ++first;
    EXPECT_EQ(first, static_cast<size_t>(latency) + 10) << rate;
  }
}

// How the host passes the signal: in blocks of `block` frames, in place,
// in 64 bits, with no buffers for a silent side-chain.
struct Passing {
  const char* name;
  size_t block = 512;
  bool inPlace = false;
  bool wide = false;
  bool keyless = false;
};

// One block of frames start..start+n of the four channels, passed in the
// precision Sample as `how` says; its outputs into `out` (the two outputs
// one after the other, `frames` each).
template <typename Sample>
void passBlock(host::Instance& plugin, const Passing& how, const std::vector<float>* const (&sources)[4],
               size_t start, size_t n, std::vector<float>& out) {
  const size_t frames = sources[0]->size();
  std::vector<std::vector<Sample>> channels(4), outChannels(2, std::vector<Sample>(n, Sample(99)));
  std::vector<Sample*> in, outs;
  for (size_t c = 0; c < 4; ++c) {
    channels[c].assign(sources[c]->begin() + static_cast<std::ptrdiff_t>(start),
                       sources[c]->begin() + static_cast<std::ptrdiff_t>(start + n));
    in.push_back(how.keyless && c >= 2 ? nullptr : channels[c].data());
  }
  for (size_t c = 0; c < 2; ++c) outs.push_back(how.inPlace ? channels[c].data() : outChannels[c].data());
  EXPECT_TRUE(plugin.process(in.data(), outs.data(), static_cast<VstInt32>(n)));
  for (size_t c = 0; c < 2; ++c) {
    for (size_t i = 0; i < n; ++i) out[c * frames + start + i] = static_cast<float>(outs[c][i]);
  }
}

// Noise through a fresh instance with every knob at 0.3 (working, in the
// dynamics), passed as `how` says; the outputs one after the other. The
// side-chain carries noise, or silence where it goes unpassed.
std::vector<float> renderPassed(const EffectUnderTest& effect, const Passing& how, bool silentKey) {
  EntryRender rig(effect.deliverable);
  EXPECT_TRUE(rig.loaded());
  if (!rig.loaded()) return {};
  host::Instance& plugin = rig.instance();
  for (int i = 1; i < effect.info->numParams(); ++i) {
    if (i != effect.info->noiseSwitch && !effect.info->parameters[static_cast<size_t>(i)].reading.isSwitch()) {
      plugin.setParameter(i, 0.3f);
    }
  }
  const size_t frames = 3000;
  const std::vector<float> left = noise(frames), right = noise(frames, 0.5f, 5);
  const std::vector<float> key = silentKey ? std::vector<float>(frames, 0.0f) : noise(frames, 0.9f, 3);
  const std::vector<float>* const sources[4] = {&left, &right, &key, &key};
  std::vector<float> out(2 * frames);
  for (size_t start = 0; start < frames; start += how.block) {
    const size_t n = std::min(how.block, frames - start);
    if (how.wide) {
      passBlock<double>(plugin, how, sources, start, n, out);
    } else {
      passBlock<float>(plugin, how, sources, start, n, out);
    }
  }
  return out;
}

// Every way gives the samples of blocks of 512 in 32 bits, bit for bit: in
// blocks that do and do not divide the effect's own work, in place, in 64
// bits, and without side-chain buffers where the side-chain is silent.
TEST_P(Audio, OutputIsTheSameHoweverTheHostPassesIt) {
  // The Reverb ramps its room toward new settings over each block, so its
  // samples follow the blocks by design.
  const bool followsBlocks = std::string(GetParam().id) == "reverb";
  for (const bool silentKey : {false, true}) {
    const std::vector<float> reference = renderPassed(GetParam(), {"blocks of 512"}, silentKey);
    const std::vector<Passing> ways =
        silentKey ? std::vector<Passing>{{"no side-chain", 512, false, false, true},
                                         {"no side-chain, 64 bits, blocks of 70", 70, false, true, true}}
                  : std::vector<Passing>{{"blocks of 1", 1},
                                         {"blocks of 63", 63},
                                         {"blocks of 64", 64},
                                         {"blocks of 65", 65},
                                         {"blocks of 1000", 1000},
                                         {"in place", 512, true},
                                         {"64 bits", 512, false, true},
                                         {"64 bits in place, blocks of 100", 100, true, true}};
    for (const Passing& how : ways) {
      if (followsBlocks && how.block != 512) continue;
      const std::vector<float> out = renderPassed(GetParam(), how, silentKey);
      ASSERT_EQ(out.size(), reference.size());
      EXPECT_EQ(0, std::memcmp(out.data(), reference.data(), out.size() * sizeof(float))) << how.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Audio, ::testing::ValuesIn(everyEffect()), effectTestName);

}  // namespace
}  // namespace hv::test
