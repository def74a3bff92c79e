// The host tempo query: two time-info requests, the host's values or 120 BPM
// in 4.
#include "core/HostTempo.h"

#include <gtest/gtest.h>

#include <vector>

#include "dsp/TempoSync.h"
#include "vst/AudioEffectX.h"

namespace hv {
namespace {

// The middle of note value i on a knob with divisions of `step`.
float valueFor(size_t i, float step) { return (static_cast<float>(i) + 0.5f) * step; }

// A host whose time info the test sets; it records the filters asked for.
struct FakeHost {
  static inline VstTimeInfo* record = nullptr;
  static inline std::vector<VstIntPtr> filters;
  static VstIntPtr callback(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr value, void*, float) {
    if (opcode != audioMasterGetTime) return 0;
    filters.push_back(value);
    return reinterpret_cast<VstIntPtr>(record);
  }
};

class HostTempoQuery : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeHost::record = nullptr;
    FakeHost::filters.clear();
  }
  AudioEffectX effect{&FakeHost::callback, 1, 1};
};

TEST_F(HostTempoQuery, UsesTheHostsTempoAndDenominator) {
  VstTimeInfo info{};
  info.tempo = 97.5;
  info.timeSigDenominator = 8;
  info.flags = 0;  // not consulted
  FakeHost::record = &info;
  const HostTempo tempo = queryHostTempo(effect);
  EXPECT_EQ(tempo.tempo, 97.5f);
  EXPECT_EQ(tempo.denominator, 8);
  EXPECT_EQ(FakeHost::filters, (std::vector<VstIntPtr>{kVstTempoValid, kVstTimeSigValid}));
}

TEST_F(HostTempoQuery, FallsBackWithoutTimeInfoOrOnZero) {
  HostTempo tempo = queryHostTempo(effect);
  EXPECT_EQ(tempo.tempo, 120.0f);
  EXPECT_EQ(tempo.denominator, 4);
  EXPECT_EQ(noteDelayMs(valueFor(10, kDelayDivisionStep), true, tempo), 500.0f);

  VstTimeInfo zero{};
  FakeHost::record = &zero;
  tempo = queryHostTempo(effect);
  EXPECT_EQ(tempo.tempo, 120.0f);
  EXPECT_EQ(tempo.denominator, 4);
}

}  // namespace
}  // namespace hv
