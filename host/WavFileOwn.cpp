// WAV files through our own codec (Windows builds).
#include "WavCodec.h"
#include "WavFile.h"

namespace hv::host {

bool readWav(const std::string& path, AudioData& audio, std::string& error) {
  return wavcodec::readFile(path, audio, error);
}

bool writeWav(const std::string& path, const AudioData& audio, SampleFormat format,
              std::string& error) {
  return wavcodec::writeFile(path, audio, format, error);
}

}  // namespace hv::host
