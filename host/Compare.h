// Sample-by-sample comparison of two renders, as the Windows-against-Linux
// check uses it: the largest absolute difference over every channel and
// frame. NaN equals NaN; NaN against a number, or infinities of different
// sign, differ without bound. Different shapes are not comparable.
#pragma once

#include <cstddef>
#include <string>

#include "AudioData.h"

namespace hv::host {

struct Comparison {
  bool comparable = false;
  std::string reason;  // why not, when not comparable
  double maxDifference = 0.0;
  size_t frameOfMax = 0;
  int channelOfMax = 0;

  bool within(double tolerance) const { return comparable && maxDifference <= tolerance; }
};

Comparison compareAudio(const AudioData& a, const AudioData& b);

}  // namespace hv::host
