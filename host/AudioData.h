// Audio in memory: one vector of double samples per channel, all channels of
// equal length. Doubles hold every format we read (PCM up to 32 bits, float
// 32 and 64) exactly, so files pass through without rounding.
#pragma once

#include <cstddef>
#include <vector>

namespace hv::host {

struct AudioData {
  int sampleRate = 48000;
  std::vector<std::vector<double>> channels;

  size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
  int channelCount() const { return static_cast<int>(channels.size()); }
  // `count` channels of `frameCount` zeros.
  void resize(int count, size_t frameCount) {
    channels.assign(static_cast<size_t>(count), std::vector<double>(frameCount, 0.0));
  }
};

}  // namespace hv::host
