// Our own WAV codec, natively: round trips of every format, the odd files it
// must still read, the ones it must refuse, and agreement with libsndfile.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "host/WavCodec.h"
#include "host/WavFile.h"

namespace hv::host {
namespace {

// step = (n · 7919 + c · 104729) mod 65536 - 32768 lies in [-32768, 32767], so every sample is a
// multiple of 2^-15 in [-1, 1); channel 0 at frame 1 gives -24849 / 32768.
AudioData exampleAudio(int channels, size_t frames) {
  AudioData audio;
  audio.sampleRate = 44100;
  audio.resize(channels, frames);
  for (int c = 0; c < channels; ++c) {
    for (size_t n = 0; n < frames; ++n) {
      // Steps of 2^-15 are exact in every format.
      const long step = (static_cast<long>(n * 7919u + static_cast<size_t>(c) * 104729u) % 65536) - 32768;
      audio.channels[static_cast<size_t>(c)][n] = static_cast<double>(step) / 32768.0;
    }
  }
  return audio;
}

// Compares exactly, not within a tolerance; an ASSERT failure returns from this helper at the
// first mismatch.
void expectSame(const AudioData& a, const AudioData& b) {
  ASSERT_EQ(a.sampleRate, b.sampleRate);
  ASSERT_EQ(a.channelCount(), b.channelCount());
  ASSERT_EQ(a.frames(), b.frames());
  for (size_t c = 0; c < a.channels.size(); ++c) {
    for (size_t n = 0; n < a.frames(); ++n) {
      ASSERT_EQ(a.channels[c][n], b.channels[c][n]) << "channel " << c << " frame " << n;
    }
  }
}

std::filesystem::path tempFile(const char* name) {
  return std::filesystem::temp_directory_path() / name;
}

// Five formats times four channel counts, each encoded and decoded in memory without touching the
// disk.
TEST(WavCodecTest, RoundTripsEveryFormatAndChannelCount) {
  const SampleFormat formats[] = {SampleFormat::Pcm16, SampleFormat::Pcm24, SampleFormat::Pcm32,
                                  SampleFormat::Float32, SampleFormat::Float64};
  for (SampleFormat format : formats) {
    for (int channels : {1, 2, 3, 6}) {
      const AudioData original = exampleAudio(channels, 101);  // odd size: a pad byte for 24-bit mono
      std::vector<uint8_t> bytes;
      std::string error;
      ASSERT_TRUE(wavcodec::encode(original, format, bytes, error)) << error;
      AudioData decoded;
      ASSERT_TRUE(wavcodec::decode(bytes, decoded, error)) << error;
      SCOPED_TRACE(static_cast<int>(format));
      expectSame(original, decoded);
    }
  }
}

TEST(WavCodecTest, ClipsPcmAtFullScaleAndKeepsFloatBeyondIt) {
  AudioData audio;
  audio.sampleRate = 48000;
  audio.channels = {{1.0, -1.0, 2.0, -2.0, std::numeric_limits<double>::quiet_NaN(), 0.5}};
  std::vector<uint8_t> bytes;
  std::string error;
  AudioData decoded;
  ASSERT_TRUE(wavcodec::encode(audio, SampleFormat::Pcm16, bytes, error));
  ASSERT_TRUE(wavcodec::decode(bytes, decoded, error));
  // 1.0 and 2.0 both clip to the largest 16-bit code, 32767/32768; -1.0 and -2.0 clip to -1; NaN
  // comes back as 0; and 0.5 is exact.
  const std::vector<double> pcm = {32767.0 / 32768.0, -1.0, 32767.0 / 32768.0, -1.0, 0.0, 0.5};
  EXPECT_EQ(decoded.channels[0], pcm);

  // Float keeps values beyond full scale, and NaN as well.
  ASSERT_TRUE(wavcodec::encode(audio, SampleFormat::Float32, bytes, error));
  ASSERT_TRUE(wavcodec::decode(bytes, decoded, error));
  EXPECT_EQ(decoded.channels[0][2], 2.0);
  EXPECT_EQ(decoded.channels[0][3], -2.0);
  EXPECT_TRUE(std::isnan(decoded.channels[0][4]));
}

// A small PCM 16 file built by hand, to be bent into odd shapes.
std::vector<uint8_t> handMadeFile(uint16_t formatTag, uint16_t blockAlign, bool extraChunk,
                                  uint32_t declaredDataSize) {
  std::vector<uint8_t> b;
  // put appends the low byte of each value, and put32 writes four bytes little-endian, so 16000
  // becomes 0x80 0x3e 0 0.
  auto put = [&](std::initializer_list<int> values) {
    for (int v : values) b.push_back(static_cast<uint8_t>(v));
  };
  auto put32 = [&](uint32_t v) { put({int(v & 255), int((v >> 8) & 255), int((v >> 16) & 255), int(v >> 24)}); };
  put({'R', 'I', 'F', 'F'});
  put32(0);  // players ignore it; so do we
  put({'W', 'A', 'V', 'E'});
  // An unknown chunk of odd size 3 is followed by a pad byte, since RIFF chunks take an even
  // number of bytes; the reader has to skip both.
  if (extraChunk) {
    put({'L', 'I', 'S', 'T'});
    put32(3);
    put({1, 2, 3, 0});  // odd size and its pad byte
  }
  put({'f', 'm', 't', ' '});
  put32(16);
  // Format tag, then one channel.
  put({formatTag & 255, formatTag >> 8, 1, 0});
  // Sample rate 8000 and byte rate 16000, which is 8000 frames times 2 bytes.
  put32(8000);
  put32(16000);
  // Block alignment, then 16 bits per sample; only an alignment of 2 fits mono 16-bit.
  put({blockAlign, 0, 16, 0});
  put({'d', 'a', 't', 'a'});
  // The declared data size may disagree with the 6 bytes actually written.
  put32(declaredDataSize);
  // Little-endian pairs: 0x4000 is 16384, or 0.5 of 32768; 0xc000 is -16384; and 0x7fff is 32767.
  put({0x00, 0x40, 0x00, 0xc0, 0xff, 0x7f});  // 0.5, -0.5, 32767/32768
  return b;
}

TEST(WavCodecTest, ReadsPastUnknownChunksAndCutsAnOverlongDataChunk) {
  AudioData audio;
  std::string error;
  ASSERT_TRUE(wavcodec::decode(handMadeFile(1, 2, true, 6), audio, error)) << error;
  EXPECT_EQ(audio.sampleRate, 8000);
  EXPECT_EQ(audio.channels[0], (std::vector<double>{0.5, -0.5, 32767.0 / 32768.0}));
  // A writer that died before fixing the size: whole frames present are read.
  ASSERT_TRUE(wavcodec::decode(handMadeFile(1, 2, false, 0xffffffffu), audio, error)) << error;
  // 6 bytes at 2 bytes a frame make the 3 frames, whatever size was declared.
  EXPECT_EQ(audio.frames(), 3u);
}

TEST(WavCodecTest, RefusesWhatItCannotRead) {
  const std::vector<uint8_t> good = handMadeFile(1, 2, false, 6);
  // The cases are: no bytes; a RIFF file of another form; tag 2; alignment 4 for mono 16-bit; and
  // a cut at byte 20, which ends right after the fmt chunk's header.
  const struct {
    std::vector<uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {{}, "not a RIFF WAVE"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF WAVE"},
      {handMadeFile(2, 2, false, 6), "unsupported sample format"},  // ADPCM
      {handMadeFile(1, 4, false, 6), "block alignment"},
      {std::vector<uint8_t>(good.begin(), good.begin() + 20), "too short"},
  };
  for (const auto& c : cases) {
    AudioData audio;
    std::string error;
    EXPECT_FALSE(wavcodec::decode(c.bytes, audio, error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  // Channels of unequal length, and audio with no channels, are refused on encoding.
  AudioData ragged;
  ragged.channels = {{0.0, 0.1}, {0.0}};
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(wavcodec::encode(ragged, SampleFormat::Float32, bytes, error));
  EXPECT_FALSE(wavcodec::encode(AudioData{}, SampleFormat::Float32, bytes, error));
}

#if !defined(_WIN32)
// Files of one are files of the other, sample for sample.
TEST(WavCodecTest, AgreesWithLibsndfile) {
  // Each file is written by one library and read by the other, across all five formats.
  const std::filesystem::path ours = tempFile("hv-host-ours.wav");
  const std::filesystem::path theirs = tempFile("hv-host-theirs.wav");
  const SampleFormat formats[] = {SampleFormat::Pcm16, SampleFormat::Pcm24, SampleFormat::Pcm32,
                                  SampleFormat::Float32, SampleFormat::Float64};
  for (SampleFormat format : formats) {
    SCOPED_TRACE(static_cast<int>(format));
    const AudioData original = exampleAudio(3, 257);
    std::string error;
    ASSERT_TRUE(wavcodec::writeFile(ours.string(), original, format, error)) << error;
    ASSERT_TRUE(writeWav(theirs.string(), original, format, error)) << error;
    AudioData oursBySndfile, theirsByOurs;
    ASSERT_TRUE(readWav(ours.string(), oursBySndfile, error)) << error;
    ASSERT_TRUE(wavcodec::readFile(theirs.string(), theirsByOurs, error)) << error;
    // Both crossings must give back the original exactly.
    expectSame(original, oursBySndfile);
    expectSame(original, theirsByOurs);
  }
  std::filesystem::remove(ours);
  std::filesystem::remove(theirs);
}
#endif

// These paths lie under a missing directory; clearing the error in between means the second check
// sees only the write's message.
TEST(WavFileTest, ReportsFilesItCannotOpenOrCreate) {
  AudioData audio;
  std::string error;
  EXPECT_FALSE(readWav("/nonexistent/in.wav", audio, error));
  EXPECT_FALSE(error.empty());
  audio = exampleAudio(1, 4);
  error.clear();
  EXPECT_FALSE(writeWav("/nonexistent/out.wav", audio, SampleFormat::Float32, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace hv::host
