// WAV files through libsndfile (Linux builds).
#include <sndfile.h>

#include <vector>

#include "WavFile.h"

namespace hv::host {

namespace {

// Every SampleFormat becomes a WAV container with the matching libsndfile encoding; the trailing
// return only serves values outside the enumerators.
int sndfileFormat(SampleFormat format) {
  switch (format) {
    case SampleFormat::Pcm16: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case SampleFormat::Pcm24: return SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    case SampleFormat::Pcm32: return SF_FORMAT_WAV | SF_FORMAT_PCM_32;
    case SampleFormat::Float32: return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    case SampleFormat::Float64: return SF_FORMAT_WAV | SF_FORMAT_DOUBLE;
  }
  return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
}

}  // namespace

bool readWav(const std::string& path, AudioData& audio, std::string& error) {
  // Zeroed because libsndfile expects the format field to be 0 when opening a non-raw file for
  // reading.
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    error = "cannot read " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  // Refuses what libsndfile opened without channels; a file of zero frames passes and yields empty
  // channels.
  if (info.channels <= 0 || info.frames < 0) {
    sf_close(file);
    error = path + ": no audio";
    return false;
  }
  // Float files keep values beyond full scale as they are.
  sf_command(file, SFC_SET_NORM_DOUBLE, nullptr, SF_TRUE);
  const auto channels = static_cast<size_t>(info.channels);
  // One buffer for all frames, interleaved as libsndfile returns them.
  std::vector<double> interleaved(static_cast<size_t>(info.frames) * channels);
  const sf_count_t read = sf_readf_double(file, interleaved.data(), info.frames);
  sf_close(file);
  // Getting fewer frames than announced is not an error: the audio is sized to the frames actually
  // read.
  if (read < 0) {
    error = "cannot read " + path;
    return false;
  }
  audio.sampleRate = info.samplerate;
  audio.resize(info.channels, static_cast<size_t>(read));
  for (size_t frame = 0; frame < static_cast<size_t>(read); ++frame) {
    for (size_t channel = 0; channel < channels; ++channel) {
      audio.channels[channel][frame] = interleaved[frame * channels + channel];
    }
  }
  return true;
}

bool writeWav(const std::string& path, const AudioData& audio, SampleFormat format,
              std::string& error) {
  // Checked before the file is created, so refused audio leaves no empty file behind.
  if (audio.channels.empty() || audio.sampleRate <= 0) {
    error = "cannot write " + path + ": no channels or no sample rate";
    return false;
  }
  const size_t channels = audio.channels.size();
  for (const auto& channel : audio.channels) {
    if (channel.size() != audio.frames()) {
      error = "cannot write " + path + ": the channels differ in length";
      return false;
    }
  }
  SF_INFO info{};
  info.samplerate = audio.sampleRate;
  info.channels = static_cast<int>(channels);
  info.format = sndfileFormat(format);
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) {
    error = "cannot create " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  // Values beyond full scale are clipped when converted to PCM rather than left to wrap.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  // A PEAK chunk would make the files of the two builds differ for nothing.
  sf_command(file, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
  // AudioData holds one vector per channel; libsndfile wants frame after frame.
  std::vector<double> interleaved(audio.frames() * channels);
  for (size_t frame = 0; frame < audio.frames(); ++frame) {
    for (size_t channel = 0; channel < channels; ++channel) {
      interleaved[frame * channels + channel] = audio.channels[channel][frame];
    }
  }
  const auto frames = static_cast<sf_count_t>(audio.frames());
  const sf_count_t written = sf_writef_double(file, interleaved.data(), frames);
  // Errors in finishing the file show up in sf_close, so its result counts as well as the frame
  // count.
  const int closed = sf_close(file);
  if (written != frames || closed != 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace hv::host
