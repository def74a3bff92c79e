// What every effect's audio path keeps: it recovers from NaN and infinite
// samples, allocates nothing while processing, and reports as latency the
// delay it really has.
#include <cmath>
#include <memory>
#include <vector>

#include "core/PluginBase.h"
#include "host/HostContext.h"
#include "tests/suite/EffectList.h"
#include "tests/suite/Render.h"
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

// A NaN at frame 100 and an infinity at frame 200 of the main input, at the
// defaults and with every switch on: the output is finite again well before
// the end.
TEST_P(Audio, RecoversFromNaNAndInfiniteSamples) {
  for (const std::vector<Setting>& settings : {std::vector<Setting>{}, everySwitchOn()}) {
    EntryRender rig(GetParam().deliverable);
    ASSERT_TRUE(rig.loaded());
    rig.set(settings);
    host::Instance& plugin = rig.instance();
    std::vector<std::vector<float>> inputs(static_cast<size_t>(plugin.numInputs()), noiseWithBadSamples(40000));
    const auto out = processBlock<float>(plugin, inputs);
    for (const auto& channel : out) {
      const std::vector<float> tail(channel.begin() + 20000, channel.end());
      EXPECT_TRUE(allFinite(tail)) << settings.size() << " switches on";
    }
  }
}

// Both process loops over noise, at the defaults, with every knob turned
// and then with every switch on as well, and the meters read: no allocation.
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
  EXPECT_EQ(stopCountingAllocations(), 0);
  EXPECT_TRUE(allFinite(outLeft));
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

INSTANTIATE_TEST_SUITE_P(, Audio, ::testing::ValuesIn(everyEffect()), effectTestName);

}  // namespace
}  // namespace hv::test
