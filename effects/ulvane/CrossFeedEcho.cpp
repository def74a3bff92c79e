/*
 * Runs the two cross-fed delay lines for one frame, then filters their outputs; setSampleRate
 * reallocates both lines.
 */
#include "effects/ulvane/CrossFeedEcho.h"

namespace hv::ulvane {

void CrossFeedEcho::setSampleRate(float rate) {
  lineA.allocate(rate, kMaxDelayMs);
  lineB.allocate(rate, kMaxDelayMs);
}

void CrossFeedEcho::tick(float dryLeft, float dryRight, double delayMs, float feedback,
                         float& echoA, float& echoB) {
  lineA.setDelayMs(delayMs);
  lineB.setDelayMs(delayMs);
  echoA = lineA.exchange(feedback * lastEchoB + (dryLeft + dryRight));
  // Line B takes line A's fresh echo times feedback, and line A later takes that echo times
  // feedback again, so one round trip scales by feedback twice.
  echoB = lineB.exchange(echoA * feedback);
  lastEchoB = echoB;
}

void CrossFeedEcho::process(float dryLeft, float dryRight, double delayMs, float feedback,
                            float lowCut, float highCut, float& echoA, float& echoB) {
  tick(dryLeft, dryRight, delayMs, feedback, echoA, echoB);
  filters.process(echoA, echoB, lowCut, highCut);
}

}  // namespace hv::ulvane
