// The Chorus's swept delay through its entry, read at every frame from the
// output: the centre that Delay sets and the swing that Range gives it about
// the centre, and the glides of Rate and Delay.
#include <cmath>

#include "effects/chorus/Parameters.h"
#include "tests/support/SweptDelay.h"

namespace hv::chorus {
namespace {

double centreMs(double v) { return v * v * 49.0 + 1.0; }
double freeRateHz(double v) { return v * v * 19.99 + 0.01; }
// 0.5 Hz, the left side at 0.707 times that.
const float kHalfHertz = std::sqrt(0.49f / 19.99f);

const test::SweptDelay kLine{HV_CHORUS_PLUGIN, {}, kRate, kDelay, kRange, centreMs, freeRateHz};

// The delay swings about the centre (Delay² · 49 + 1 ms) from
// centre · (1 - Range) to centre · (1 + Range): its least and largest value
// over a sweep of each side at 0.5 Hz (the left at 0.707 times that); at
// Range 0 it stays at the centre. A peak may fall where a ramp starts and
// the delay cannot be read; at these rates and delays the sweep stays
// within 0.1 % of the centre of its peak there.
TEST(ChorusAudio, DelaySetsTheCentreAndRangeTheSwing) {
  test::expectSwingAboutTheCentre(kLine, {{kRate, kHalfHertz}},
                                  {
                                      {44100.0f, 0.0f, 0.0f},
                                      {48000.0f, 0.3f, 0.0f},
                                      {22050.0f, 0.8f, 0.0f},
                                      {96000.0f, 1.0f, 0.0f},
                                      {44100.0f, 0.5f, 0.5f},
                                      {48000.0f, 0.8f, 0.25f},
                                      {22050.0f, 0.3f, 1.0f},
                                  },
                                  1e-3);
}

// Rate glides in hertz and Delay in milliseconds on the 40 ms smoother: k
// frames after a change they have covered 1 - c^(k+1) of it,
// c = exp(-2π / (rate · 40 ms)). Delay moves from 0.2 to 0.9 at Range 0,
// where the delay is the centre itself; Rate from its default (0.11 Hz) to
// 0.5 (5 Hz) at Range 0.5 and Delay 0.3. (In single precision a glide's
// last steps stall a few hundred-thousandths of its value short for a
// while, and the oscillator's phase drifts by a few ten-thousandths of a
// radian in 12000 frames: the delay keeps to a part in ten thousand of its
// course, and the sweep to a tenth of a frame.)
TEST(ChorusAudio, RateAndDelayGlideOverFortyMilliseconds) {
  test::expectRateAndDelayGlide(kLine, {.delayFrom = 0.2,
                                        .delayTo = 0.9,
                                        .delayTolerance = 1e-4,
                                        .sweptDelay = 0.3,
                                        .rateFrom = 0.070889,
                                        .rateTo = 0.5,
                                        .sweepTolerance = 0.1});
}

}  // namespace
}  // namespace hv::chorus
