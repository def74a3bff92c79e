// The Input knob of the Equaliser, Plenvik and Kelvor, measured at the
// output through each entry: (v - 0.5) * 40 dB, -20 dB at 0 to +20 dB at 1.
// At their defaults the rest of each chain is flat at 1 kHz (Plenvik's
// crossovers sum to an all-pass), so the gain there is the Input's alone.
#include <gtest/gtest.h>

#include "effects/equaliser/Parameters.h"
#include "effects/kelvor/Parameters.h"
#include "effects/plenvik/Parameters.h"
#include "tests/dsp/Response.h"
#include "tests/support/EntryResponse.h"

namespace hv::test {
namespace {

TEST(SharedLaws, InputGainInDecibelsAtTheOutput) {
  struct Effect {
    const char* path;
    int input;
  };
  const Effect effects[] = {{HV_EQUALISER_PLUGIN, equaliser::kInput},
                            {HV_PLENVIK_PLUGIN, plenvik::kInput},
                            {HV_KELVOR_PLUGIN, kelvor::kInput}};
  const struct {
    float value;
    double db;
  } positions[] = {{0.0f, -20.0}, {0.2f, -12.0}, {0.45f, -2.0}, {0.65f, 6.0}, {0.9f, 16.0}, {1.0f, 20.0}};
  for (const Effect& effect : effects) {
    for (const auto& position : positions) {
      const HostOptions host{.rate = 44100.0f, .values = {{effect.input, position.value}}};
      EXPECT_NEAR(decibels(entryGain(effect.path, host, 1000.0, 0.04)), position.db, 0.002)
          << effect.path << ", Input " << position.value;
    }
  }
}

}  // namespace
}  // namespace hv::test
