// The mono delay's echoes: the two inputs summed into line A, line A's echo
// into line B, and line B's echo back into line A one frame later, both lines
// at one time, so successive echoes alternate between them (A at T, B at 2T,
// A at 3T + 1, ...). The cut filters shape what the lines give out; the
// cross-feed takes the unfiltered echoes. The lines hold six seconds at
// 44.1 kHz from construction, so processing before the host's first sample
// rate is safe.
#pragma once

#include "dsp/CutFilterPair.h"
#include "dsp/DelayBuffer.h"

namespace hv::ulvane {

constexpr float kMaxDelayMs = 6000.0f;

struct CrossFeedEcho {
  DelayBuffer lineA{kMaxDelayMs};
  DelayBuffer lineB{kMaxDelayMs};
  CutFilterPair filters;  // "left" filters line A, "right" line B
  float lastEchoB = 0.0f;  // line B's echo of the previous frame

  // New empty lines of six seconds at the rate. Not for the audio thread.
  void setSampleRate(float rate);

  // One frame of the lines alone: the dry pair in (summed, not averaged),
  // the unfiltered echoes of lines A and B out. A change of the length in
  // samples restarts both lines in silence.
  void tick(float dryLeft, float dryRight, double delayMs, float feedback, float& echoA,
            float& echoB);

  // tick, then the cut filters (lowCut, highCut normalised to half the
  // sample rate).
  void process(float dryLeft, float dryRight, double delayMs, float feedback, float lowCut,
               float highCut, float& echoA, float& echoB);
};

// The two lines placed in the stereo field by w = Width - 0.5: 0.5 puts line
// B left and line A right, 0 both in the middle, -0.5 line A left.
inline void placeEchoes(float echoA, float echoB, float w, float& wetLeft, float& wetRight) {
  wetLeft = (w + 0.5f) * echoB + (0.5f - w) * echoA;
  wetRight = (w + 0.5f) * echoA + (0.5f - w) * echoB;
}

}  // namespace hv::ulvane
