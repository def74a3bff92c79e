// Our own WAV reader and writer: RIFF/WAVE with a "fmt " chunk of format 1
// (PCM 8, 16, 24, 32 bits), 3 (IEEE float 32, 64) or the extensible form of
// either, any channel count. Unknown chunks are skipped; a data chunk longer
// than the file is cut to the whole frames present. Used on Windows and, in
// the tests, natively beside libsndfile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AudioData.h"
#include "WavFile.h"

namespace hv::host::wavcodec {

bool decode(const std::vector<uint8_t>& bytes, AudioData& audio, std::string& error);
// False only for audio that no WAV file can hold (no channels, ragged
// channels, a size beyond 4 GiB, a rate out of range).
bool encode(const AudioData& audio, SampleFormat format, std::vector<uint8_t>& bytes,
            std::string& error);

bool readFile(const std::string& path, AudioData& audio, std::string& error);
bool writeFile(const std::string& path, const AudioData& audio, SampleFormat format,
               std::string& error);

}  // namespace hv::host::wavcodec
