/*
 * Checks channel count, length and sample rate in that order, and reports the first mismatch as
 * the reason. Only then does it scan every sample for the largest difference. Only a strictly
 * larger difference replaces the maximum, so the first channel and frame that reach it are kept.
 */
#include "Compare.h"

#include <cmath>
#include <limits>

namespace hv::host {

namespace {

double difference(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) {
    return std::isnan(x) && std::isnan(y) ? 0.0 : std::numeric_limits<double>::infinity();
  }
  // Without this check, two equal infinities would subtract to NaN, and NaN never compares greater
  // than the running maximum.
  if (x == y) return 0.0;  // also equal infinities
  return std::fabs(x - y);
}

}  // namespace

Comparison compareAudio(const AudioData& a, const AudioData& b) {
  Comparison result;
  if (a.channelCount() != b.channelCount()) {
    result.reason = "channel counts differ (" + std::to_string(a.channelCount()) + " and " +
                    std::to_string(b.channelCount()) + ")";
    return result;
  }
  if (a.frames() != b.frames()) {
    result.reason = "lengths differ (" + std::to_string(a.frames()) + " and " +
                    std::to_string(b.frames()) + " frames)";
    return result;
  }
  if (a.sampleRate != b.sampleRate) {
    result.reason = "sample rates differ (" + std::to_string(a.sampleRate) + " and " +
                    std::to_string(b.sampleRate) + ")";
    return result;
  }
  result.comparable = true;
  for (int channel = 0; channel < a.channelCount(); ++channel) {
    const auto& x = a.channels[static_cast<size_t>(channel)];
    const auto& y = b.channels[static_cast<size_t>(channel)];
    for (size_t frame = 0; frame < x.size(); ++frame) {
      const double d = difference(x[frame], y[frame]);
      if (d > result.maxDifference) {
        result.maxDifference = d;
        result.frameOfMax = frame;
        result.channelOfMax = channel;
      }
    }
  }
  return result;
}

}  // namespace hv::host
