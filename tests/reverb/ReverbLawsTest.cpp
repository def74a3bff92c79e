/*
 * Checks the Reverb's parameter laws directly, without loading the plug-in. notePredelayMs and
 * formatPredelay turn a Predelay value into milliseconds and text, either free or as a note value
 * of a HostTempo. The cut-off formatters, lowCutHz and highCutHz turn values into frequencies.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/TextFormat.h"
#include "effects/reverb/Parameters.h"

namespace hv::reverb {
namespace {

// The free cases fit 1000 * v^2 ms, so 0.3 gives 90 ms. Synced at 120 BPM a quarter is 500 ms, so
// 1/16D is 125 * 1.5 = 187.5 ms and 1/32T is 62.5 * 2 / 3 = 500 / 12 ms. With 8 in place of 4 in
// the HostTempo, the same 1/4 lasts 1000 ms.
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

// The High Cut cases fit 1000 + 19000 * v^2 Hz: 0.3 gives 1000 + 19000 * 0.09 = 2710. The ends are
// checked for exact equality.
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

}  // namespace
}  // namespace hv::reverb
