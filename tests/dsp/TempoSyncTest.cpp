/*
 * Checks how a normalised knob value picks a tempo division, becomes an LFO rate or delay time
 * under a host tempo, and is shown as text. It also checks the callback that picks free or synced
 * text from a sync control.
 */
#include "dsp/TempoSync.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/TextFormat.h"

namespace hv {
namespace {

constexpr HostTempo k120In4{120.0f, 4};

// The value in the middle of entry i's slice of the knob.
float valueFor(size_t i, float step) { return (static_cast<float>(i) + 0.5f) * step; }

TEST(TempoSync, DivisionIndexUsesSinglePrecisionEdges) {
  // 0.5 falls exactly on the edge between entries 12 and 13 of 26, and between 8 and 9 of 18, and
  // the edge goes to the upper entry. Values at or past 1 stop at the last entry, and negatives
  // stop at the first.
  EXPECT_EQ(divisionIndex(0.5f, 26, kRateDivisionStep), 13);
  EXPECT_STREQ(kRateDivisions[13].name, "1/2T");
  EXPECT_EQ(divisionIndex(0.5f, 18, kDelayDivisionStep), 9);
  EXPECT_STREQ(kDelayDivisions[9].name, "1/4T");
  EXPECT_EQ(divisionIndex(0.0f, 26, kRateDivisionStep), 0);
  EXPECT_EQ(divisionIndex(1.0f, 26, kRateDivisionStep), 25);
  EXPECT_EQ(divisionIndex(1.0f, 18, kDelayDivisionStep), 17);
  EXPECT_EQ(divisionIndex(-0.5f, 18, kDelayDivisionStep), 0);
  EXPECT_EQ(divisionIndex(7.0f, 18, kDelayDivisionStep), 17);
}

TEST(TempoSync, SynchronisedRates) {
  struct Case {
    const char* name;
    HostTempo tempo;
    float hz;
  };
  // At 120 BPM a quarter lasts 0.5 s, giving 2 Hz. 8/1 lasts 16 s (0.0625 Hz), a dotted quarter
  // 0.75 s and a quarter triplet 1/3 s. A second field of 8 makes the quarter 1 s, and at 90 BPM
  // an eighth lasts 1/3 s.
  const Case cases[] = {{"8/1", k120In4, 0.0625f}, {"1/32T", k120In4, 24.0f},
                        {"1/4", k120In4, 2.0f},     {"1/1", k120In4, 0.5f},
                        {"1/4D", k120In4, 1.3333333f}, {"1/4T", k120In4, 3.0f},
                        {"1/4", {120.0f, 8}, 1.0f},  {"1/8", {90.0f, 4}, 3.0f}};
  for (const Case& c : cases) {
    size_t i = 0;
    while (std::string(kRateDivisions[i].name) != c.name) ++i;
    EXPECT_NEAR(LfoRate(valueFor(i, kRateDivisionStep), true, c.tempo), c.hz, c.hz * 1e-6f) << c.name;
  }
  EXPECT_EQ(LfoRate(0.0f, true, k120In4), 0.0625f);
  EXPECT_NEAR(LfoRate(1.0f, true, k120In4), 24.0f, 1e-4f);
}

TEST(TempoSync, FreeRateLaw) {
  EXPECT_EQ(LfoRate(0.0f, false, k120In4), 0.01f);
  EXPECT_EQ(LfoRate(1.0f, false, k120In4), 20.0f);
  // A straight line from 0.01 to 20 Hz would give about 10 Hz at the middle. The expected value,
  // shown below as 5.008 Hz, is well under that.
  EXPECT_GT(static_cast<double>(LfoRate(0.5f, false, k120In4)), 5.0075);
}

TEST(TempoSync, NoteDelays) {
  struct Case {
    const char* name;
    HostTempo tempo;
    float ms;
  };
  // At 120 BPM a quarter is 500 ms, a dotted eighth 375 ms, a dotted whole 3000 ms and a
  // thirty-second triplet 500 / 12 ms.
  const Case cases[] = {{"1/4", k120In4, 500.0f},   {"1/8D", k120In4, 375.0f},
                        {"1/1D", k120In4, 3000.0f}, {"1/32T", k120In4, 41.666668f},
                        {"1/4", {120.0f, 8}, 1000.0f}};
  for (const Case& c : cases) {
    size_t i = 0;
    while (std::string(kDelayDivisions[i].name) != c.name) ++i;
    EXPECT_NEAR(noteDelayMs(valueFor(i, kDelayDivisionStep), true, c.tempo), c.ms, c.ms * 1e-6f)
        << c.name;
  }
  EXPECT_EQ(noteDelayMs(0.0f, false, k120In4), 10.0f);
  EXPECT_EQ(noteDelayMs(1.0f, false, k120In4), 6000.0f);
}

TEST(TempoSync, RateTexts) {
  char text[kFormatterCapacity];
  formatLfoRate(0.5f, text, false);
  EXPECT_STREQ(text, "5.008 Hz");
  formatLfoRate(0.0f, text, false);
  EXPECT_STREQ(text, "0.010 Hz");
  formatLfoRate(0.5f, text, true);
  EXPECT_STREQ(text, "1/2T");
  formatLfoRate(1.0f, text, true);
  EXPECT_STREQ(text, "1/32T");
  // A huge value must still fit the buffer, cut to the capacity minus one for the terminator.
  formatLfoRate(1.0e15f, text, false);
  EXPECT_EQ(std::strlen(text), kFormatterCapacity - 1);
}

struct FakeSyncControl {
  float value = 0.0f;
  float getValue() const { return value; }
};

TEST(TempoSync, DisplayCallbackFollowsTheSyncControl) {
  const auto callback = &syncDisplayCallback<formatLfoRate, FakeSyncControl>;
  char text[kFormatterCapacity] = "untouched";
  // A null control leaves the buffer as it was. For the same knob value, a sync value of 0 gives
  // the free text and 1 gives the division name.
  callback(0.5f, text, nullptr);
  EXPECT_STREQ(text, "untouched");
  FakeSyncControl control;
  callback(0.5f, text, &control);
  EXPECT_STREQ(text, "5.008 Hz");
  control.value = 1.0f;
  callback(0.5f, text, &control);
  EXPECT_STREQ(text, "1/2T");
}

}  // namespace
}  // namespace hv
