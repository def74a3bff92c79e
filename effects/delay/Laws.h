// The stereo delay's parameter laws, shared by its audio path and its texts.
// Single precision; each takes the stored value v (0..1).
#pragma once

#include "dsp/HostTempo.h"
#include "dsp/TempoSync.h"

namespace hv::delay {

// Feedback gain = v, 1 at the top (echoes repeat for ever). A stored value
// outside 0..1 is held to it (NaN reads as the default 0), so no preset can
// make the loop grow without bound.
inline float feedbackGain(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Both cut-offs on the echoes: v^3 * 19990 + 10 Hz.
inline float echoCutHz(float v) { return v * v * v * 19990.0f + 10.0f; }

// Target of the width smoother: 0..0.5 (0.5 keeps the sides apart).
inline float widthTarget(float v) { return v * 0.5f; }

// What each line runs with this frame; with Link on the right line takes the
// left time and feedback, whatever its own knobs say.
struct LineSettings {
  float leftMs = 10.0f;
  float rightMs = 10.0f;
  float leftFeedback = 0.0f;
  float rightFeedback = 0.0f;
};

inline LineSettings lineSettings(float lTime, float lFBack, float rTime, float rFBack, bool link,
                                 bool sync, HostTempo tempo) {
  const float leftMs = noteDelayMs(lTime, sync, tempo);
  const float leftFeedback = feedbackGain(lFBack);
  if (link) return {leftMs, leftMs, leftFeedback, leftFeedback};
  return {leftMs, noteDelayMs(rTime, sync, tempo), leftFeedback, feedbackGain(rFBack)};
}

}  // namespace hv::delay
