// The echoes of the Delay and the Ulvane for a left-only impulse, with the
// values a test sets on the running effect, for the tests that compare one
// render's echoes with another's.
#pragma once

#include <string>
#include <vector>

#include "tests/support/HostRig.h"

namespace hv::test {

// An impulse of 0.5 on the left, the right silent, for `frames` frames at
// `rate`, with `settings` set in order after the effect has started, as a
// host sets them; empty when the library does not load.
inline Channels echoesOfALeftImpulse(const std::string& path, float rate, const Settings& settings, size_t frames) {
  HostRig rig(path, {.rate = rate});
  EXPECT_TRUE(rig.loaded());
  if (!rig.loaded()) return {};
  rig.set(settings);
  return rig.run(impulse(frames, 0, 0.5f), std::vector<float>(frames, 0.0f));
}

}  // namespace hv::test
