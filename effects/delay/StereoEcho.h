// The stereo delay's echoes: one line per channel, up to 6000 ms each, fed
// with the channel's input plus its own echo times the feedback, and the cut
// filters on what they give out (the feedback takes the unfiltered echo).
// The lines hold six seconds at 44.1 kHz from construction, so processing
// before the host's first sample rate is safe.
#pragma once

#include "dsp/CutFilterPair.h"
#include "dsp/DelayBuffer.h"
#include "effects/delay/Parameters.h"

namespace hv::delay {

constexpr float kMaxDelayMs = 6000.0f;

struct StereoEcho {
  DelayBuffer left{kMaxDelayMs};
  DelayBuffer right{kMaxDelayMs};
  CutFilterPair filters;

  // New empty lines of six seconds at the rate. Not for the audio thread.
  void setSampleRate(float rate);

  // One frame of the lines alone: the dry pair in, the unfiltered echoes
  // out. A change of a line's length in samples restarts it in silence.
  void tick(float dryLeft, float dryRight, const LineSettings& lines, float& echoLeft,
            float& echoRight);

  // tick, then the cut filters (lowCut, highCut normalised to half the
  // sample rate): the echoes before width and mix.
  void process(float dryLeft, float dryRight, const LineSettings& lines, float lowCut,
               float highCut, float& echoLeft, float& echoRight);
};

}  // namespace hv::delay
