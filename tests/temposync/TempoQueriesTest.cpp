// The effects that follow the host's tempo within a block ask the host for
// it only while their Sync switch is on: with Sync off the tempo cannot
// reach the output, so a host is spared two requests per frame, whatever the
// other switches say. Once Sync is on, the requests start with the first
// frame that sees it.
#include <string>
#include <vector>

#include "effects/chorus/Parameters.h"
#include "effects/delay/Parameters.h"
#include "effects/flanger/Parameters.h"
#include "effects/tremolo/Parameters.h"
#include "effects/ulvane/Parameters.h"
#include "effects/wendle/Parameters.h"
#include "effects/zenthar/Parameters.h"
#include "tests/support/HostRig.h"

namespace hv::test {
namespace {

struct TempoEffect {
  const char* name;
  const char* path;
  const EffectInfo* info;
  int sync;
};

const TempoEffect kTempoEffects[] = {
    {"Zenthar", HV_ZENTHAR_PLUGIN, &zenthar::kEffect, zenthar::kSync},
    {"Delay", HV_DELAY_PLUGIN, &delay::kEffect, delay::kSync},
    {"Ulvane", HV_ULVANE_PLUGIN, &ulvane::kEffect, ulvane::kSync},
    {"Flanger", HV_FLANGER_PLUGIN, &flanger::kEffect, flanger::kSync},
    {"Chorus", HV_CHORUS_PLUGIN, &chorus::kEffect, chorus::kSync},
    {"Tremolo", HV_TREMOLO_PLUGIN, &tremolo::kEffect, tremolo::kSync},
    {"Wendle", HV_WENDLE_PLUGIN, &wendle::kEffect, wendle::kSync},
};

constexpr size_t kBlock = 512;  // the rig's block

// The host's tempo and time-signature requests since the records were
// cleared; the process loop's transport requests do not count.
std::vector<VstIntPtr> tempoRequests(host::Instance& plugin) {
  std::vector<VstIntPtr> masks;
  for (const host::CallbackRecord& record : plugin.context().recordsOf(audioMasterGetTime)) {
    if ((record.value & (kVstTempoValid | kVstTimeSigValid)) != 0) masks.push_back(record.value);
  }
  return masks;
}

// Every switch but Sync turned to its last position.
void turnOnEverySwitchButSync(HostRig& rig, const TempoEffect& effect) {
  for (int i = 1; i < effect.info->numParams(); ++i) {
    const SwitchReading& reading = effect.info->parameters[static_cast<size_t>(i)].reading;
    if (i != effect.sync && reading.isSwitch()) rig.set(i, reading.valueOf(reading.positions - 1));
  }
}

TEST(TempoQueries, NoneWhileSyncIsOff) {
  for (const TempoEffect& effect : kTempoEffects) {
    for (const bool otherSwitchesOn : {false, true}) {
      SCOPED_TRACE(testing::Message() << effect.name << (otherSwitchesOn ? ", every other switch on" : ""));
      HostRig rig(effect.path, {.rate = 48000.0f, .time = {97.0, 6, 8}});
      ASSERT_TRUE(rig.loaded());
      if (otherSwitchesOn) turnOnEverySwitchButSync(rig, effect);
      rig.context().clearRecords();
      rig.run(noise(3 * kBlock));
      EXPECT_EQ(tempoRequests(*rig.plugin).size(), 0u);
    }
  }
}

// Sync turned on between blocks: the next block's first frame already asks,
// tempo then time signature; turned off again, the requests stop.
TEST(TempoQueries, FromTheFrameThatSeesSyncOn) {
  for (const TempoEffect& effect : kTempoEffects) {
    SCOPED_TRACE(effect.name);
    HostRig rig(effect.path, {.rate = 48000.0f, .time = {97.0, 6, 8}});
    ASSERT_TRUE(rig.loaded());
    rig.run(noise(kBlock));
    rig.context().clearRecords();
    rig.set(effect.sync, 1.0f);
    rig.run(noise(kBlock));
    const std::vector<VstIntPtr> requests = tempoRequests(*rig.plugin);
    ASSERT_EQ(requests.size(), 2 * kBlock);
    for (size_t i = 0; i < requests.size(); i += 2) {
      ASSERT_EQ(requests[i], kVstTempoValid) << i;
      ASSERT_EQ(requests[i + 1], kVstTimeSigValid) << i;
    }
    rig.set(effect.sync, 0.0f);
    rig.context().clearRecords();
    rig.run(noise(kBlock));
    EXPECT_EQ(tempoRequests(*rig.plugin).size(), 0u);
  }
}

}  // namespace
}  // namespace hv::test
