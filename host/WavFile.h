// WAV files for the host: libsndfile on Linux, our own codec (WavCodec.h) on
// Windows, where Debian has no libsndfile for mingw. Both read PCM 8 to 32
// bits and IEEE float 32 and 64 with any channel count, PCM scaled by
// 1 / 2^(bits-1). Float files are written and read back exactly; PCM is
// written clipped to full scale, within one step of each other's rounding.
#pragma once

#include <string>

#include "AudioData.h"

namespace hv::host {

enum class SampleFormat { Pcm16, Pcm24, Pcm32, Float32, Float64 };

bool readWav(const std::string& path, AudioData& audio, std::string& error);
bool writeWav(const std::string& path, const AudioData& audio, SampleFormat format,
              std::string& error);

}  // namespace hv::host
