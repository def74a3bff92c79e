// Rates and times that follow the host's tempo: with Sync on, a knob selects
// a note value from one of two tables, turned into hertz or milliseconds
// from the tempo and the time signature's denominator (the beat).
#pragma once

#include <array>
#include <cstdint>

#include "dsp/HostTempo.h"

namespace hv {

struct NoteDivision {
  const char* name;
  float fraction;  // reciprocal of the note length in whole notes
  float modifier;  // 1.5 dotted, 1 plain, 2/3 triplet
};

constexpr float kTriplet = 0.6666667f;

// Modulation rates, slowest first.
inline constexpr std::array<NoteDivision, 26> kRateDivisions{{
    {"8/1", 0.125f, 1.0f},   {"8/1T", 0.125f, kTriplet}, {"4/1D", 0.25f, 1.5f},
    {"4/1", 0.25f, 1.0f},    {"4/1T", 0.25f, kTriplet},  {"2/1D", 0.5f, 1.5f},
    {"2/1", 0.5f, 1.0f},     {"2/1T", 0.5f, kTriplet},   {"1/1D", 1.0f, 1.5f},
    {"1/1", 1.0f, 1.0f},     {"1/1T", 1.0f, kTriplet},   {"1/2D", 2.0f, 1.5f},
    {"1/2", 2.0f, 1.0f},     {"1/2T", 2.0f, kTriplet},   {"1/4D", 4.0f, 1.5f},
    {"1/4", 4.0f, 1.0f},     {"1/4T", 4.0f, kTriplet},   {"1/8D", 8.0f, 1.5f},
    {"1/8", 8.0f, 1.0f},     {"1/8T", 8.0f, kTriplet},   {"1/16D", 16.0f, 1.5f},
    {"1/16", 16.0f, 1.0f},   {"1/16T", 16.0f, kTriplet}, {"1/32D", 32.0f, 1.5f},
    {"1/32", 32.0f, 1.0f},   {"1/32T", 32.0f, kTriplet},
}};

// Delay times, shortest first: each note value as triplet, plain, dotted.
inline constexpr std::array<NoteDivision, 18> kDelayDivisions{{
    {"1/32T", 32.0f, kTriplet}, {"1/32", 32.0f, 1.0f}, {"1/32D", 32.0f, 1.5f},
    {"1/16T", 16.0f, kTriplet}, {"1/16", 16.0f, 1.0f}, {"1/16D", 16.0f, 1.5f},
    {"1/8T", 8.0f, kTriplet},   {"1/8", 8.0f, 1.0f},   {"1/8D", 8.0f, 1.5f},
    {"1/4T", 4.0f, kTriplet},   {"1/4", 4.0f, 1.0f},   {"1/4D", 4.0f, 1.5f},
    {"1/2T", 2.0f, kTriplet},   {"1/2", 2.0f, 1.0f},   {"1/2D", 2.0f, 1.5f},
    {"1/1T", 1.0f, kTriplet},   {"1/1", 1.0f, 1.0f},   {"1/1D", 1.0f, 1.5f},
}};

// 1/n in single precision: each entry covers an equal slice of the knob.
constexpr float kRateDivisionStep = 0.03846154f;
constexpr float kDelayDivisionStep = 0.055555556f;

// The first i in 0..count-2 with (i + 1) * step > value (the product in
// single precision), else count - 1: so value 1.0 picks the last entry.
// Effects with narrowed tables pass their own count and step.
int32_t divisionIndex(float value, int32_t count, float step);

// Rate in Hz of one note value: 1 / ((denominator / fraction) * (60 / tempo) * modifier).
float divisionRateHz(const NoteDivision& division, HostTempo tempo);
// Length in ms of one note value: (denominator / fraction) * (60 / tempo * 1000) * modifier.
float divisionMs(const NoteDivision& division, HostTempo tempo);

// The entry of kRateDivisions that a synced rate knob at `value` picks.
const NoteDivision& rateDivision(float value);

// Free: value^2 * 19.99 + 0.01 Hz; synced: an entry of kRateDivisions.
float LfoRate(float value, bool sync, HostTempo tempo);
// The entry's name, or "%.3f Hz" of the free rate.
void formatLfoRate(float value, char* text, bool sync);

// A rate knob's text: the note value's name while synced, else `freeHz`
// printed with `freeFormat` (a formatText format with one number).
void writeRateText(char* text, bool sync, const NoteDivision& division, const char* freeFormat, float freeHz);

// Free: value^2 * 5990 + 10 ms; synced: an entry of kDelayDivisions.
float noteDelayMs(float value, bool sync, HostTempo tempo);

// A formatter that shows a value with or without Sync.
using SyncFormatter = void (*)(float value, char* text, bool sync);

// The pop-up callback of a synchronisable knob: userData is the editor's Sync
// control (any type with getValue()), so the text follows the switch at once.
// Without a control nothing is written. Instantiate per effect, for example
// &syncDisplayCallback<formatLfoRate, CControl>.
template <SyncFormatter Format, typename SyncControl>
void syncDisplayCallback(float value, char* text, void* userData) {
  if (userData == nullptr) return;
  Format(value, text, static_cast<SyncControl*>(userData)->getValue() > 0.0f);
}

}  // namespace hv
