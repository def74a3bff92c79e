/*
 * Each frame, tick sets both lines' lengths and feedback from the LineSettings and passes one
 * sample through each, and process then filters the two echoes. setSampleRate reallocates both
 * lines for the new rate.
 */
#include "effects/delay/StereoEcho.h"

namespace hv::delay {

void StereoEcho::setSampleRate(float rate) {
  left.allocate(rate, kMaxDelayMs);
  right.allocate(rate, kMaxDelayMs);
}

void StereoEcho::tick(float dryLeft, float dryRight, const LineSettings& lines, float& echoLeft,
                      float& echoRight) {
  left.setDelayMs(lines.leftMs);
  right.setDelayMs(lines.rightMs);
  left.feedback = lines.leftFeedback;
  right.feedback = lines.rightFeedback;
  echoLeft = left.tick(dryLeft);
  echoRight = right.tick(dryRight);
}

void StereoEcho::process(float dryLeft, float dryRight, const LineSettings& lines, float lowCut,
                         float highCut, float& echoLeft, float& echoRight) {
  tick(dryLeft, dryRight, lines, echoLeft, echoRight);
  // The lines have already fed back inside tick, so filtering here leaves the feedback unfiltered.
  filters.process(echoLeft, echoRight, lowCut, highCut);
}

}  // namespace hv::delay
