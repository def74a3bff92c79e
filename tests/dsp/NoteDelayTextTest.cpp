/*
 * formatNoteDelay writes either whole milliseconds for free values or a note length, with a T or D
 * suffix where needed, when synced. Each case starts from a filled buffer, so an unwritten or
 * partly written result fails the compare.
 */
#include "dsp/NoteDelayText.h"

#include <gtest/gtest.h>

#include <string>

#include "base/TextFormat.h"

namespace hv {
namespace {

TEST(NoteDelayText, FreeMillisecondsOrTheSyncedNoteValue) {
  struct Case {
    float value;
    bool sync;
    const char* text;
  };
  for (const Case c : {Case{0.0f, false, "10 ms"}, Case{1.0f, false, "6000 ms"},
                       Case{0.3f, false, "549 ms"}, Case{0.2f, false, "250 ms"},
                       Case{0.0f, true, "1/32T"}, Case{0.5f, true, "1/4T"},
                       Case{0.6f, true, "1/4"}, Case{0.94f, true, "1/1"},
                       Case{1.0f, true, "1/1D"}}) {
    char text[kFormatterCapacity] = "untouched";
    formatNoteDelay(c.value, text, c.sync);
    EXPECT_EQ(std::string(text), c.text) << c.value << " sync " << c.sync;
  }
}

}  // namespace
}  // namespace hv
