#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/TextFormat.h"
#include "editor/Formatters.h"
#include "effects/reverb/Formatters.h"
#include "effects/reverb/Laws.h"

namespace hv::reverb {
namespace {

TEST(ReverbLaws, PredelayFreeOrAsANoteValue) {
  struct Case {
    float value;
    bool sync;
    HostTempo tempo;
    float ms;
    const char* text;
  };
  const HostTempo common{120.0f, 4};
  for (const Case c : {Case{0.5f, false, common, 250.0f, "250 ms"},
                       Case{0.3f, false, common, 90.0f, "90 ms"},
                       Case{1.0f, false, common, 1000.0f, "1000 ms"},
                       Case{0.5f, true, common, 187.5f, "1/16D"},
                       Case{0.0f, true, common, 500.0f / 12.0f, "1/32T"},
                       Case{0.9f, true, common, 1000.0f / 3.0f, "1/4T"},
                       Case{1.0f, true, common, 500.0f, "1/4"},
                       Case{1.0f, true, HostTempo{120.0f, 8}, 1000.0f, "1/4"},
                       Case{1.0f, true, HostTempo{90.0f, 4}, 666.6667f, "1/4"}}) {
    EXPECT_NEAR(notePredelayMs(c.value, c.sync, c.tempo), c.ms, 1e-3f) << c.value;
    char text[kFormatterCapacity] = "";
    formatPredelay(c.value, text, c.sync);
    EXPECT_EQ(std::string(text), c.text) << c.value << " sync " << c.sync;
  }
}

TEST(ReverbLaws, CutOffTexts) {
  struct Case {
    void (*format)(float, char*);
    float value;
    const char* text;
  };
  for (const Case c : {Case{formatLowCutHz, 0.0f, "10 Hz"}, Case{formatLowCutHz, 1.0f, "2000 Hz"},
                       Case{formatHighCutHz, 0.0f, "1000 Hz"},
                       Case{formatHighCutHz, 0.3f, "2710 Hz"},
                       Case{formatHighCutHz, 1.0f, "20000 Hz"}}) {
    char text[kFormatterCapacity] = "";
    c.format(c.value, text);
    EXPECT_EQ(std::string(text), c.text) << c.value;
  }
  EXPECT_EQ(highCutHz(1.0f), 20000.0f);
  EXPECT_EQ(lowCutHz(0.0f), 10.0f);
}

// Damping sets the tank's decay; a stored value outside 0..1 is held, so the
// tank's feedback never passes its top.
TEST(ReverbLaws, DecayInputHoldsDampingToItsRange) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float damping;
    float decayInput;
  };
  for (const Case c : {Case{0.0f, 1.0f}, Case{1.0f, 0.0f}, Case{0.25f, 0.75f}, Case{-3.0f, 1.0f},
                       Case{7.0f, 0.0f}, Case{inf, 0.0f}, Case{-inf, 1.0f},
                       Case{std::numeric_limits<float>::quiet_NaN(), 0.5f}}) {
    EXPECT_EQ(decayInput(c.damping), c.decayInput) << c.damping;
  }
  EXPECT_EQ(engineWidth(1.0f), 0.5f);
}

}  // namespace
}  // namespace hv::reverb
