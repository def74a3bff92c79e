/*
 * Converts between RIFF WAVE bytes and AudioData, and between those bytes and files. decode walks
 * the chunks after the 12-byte header and has parseFormat check the "fmt " chunk into a Format. It
 * then turns each frame of the "data" chunk into doubles through decodeSample, so "fmt " must come
 * before "data". encode checks the audio, writes a 44-byte header with a 16-byte PCM or float "fmt
 * " chunk, then interleaves the samples through encodeSample and toPcm. readFile and writeFile
 * wrap these with whole-file I/O on paths given as UTF-8 strings.
 */
#include "WavCodec.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace hv::host::wavcodec {

namespace {

// Format tags as stored in the first two bytes of the "fmt " chunk; the extensible tag sends
// parseFormat on to the sub-format.
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xfffe;
// One upper bound on channels, checked both when reading and when writing.
constexpr uint32_t kMaxChannels = 1024;

// Little-endian: bytes 01 02 03 04 give 0x04030201.
uint32_t read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t read16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Compares exactly four bytes, so callers must have four readable bytes at p.
bool isTag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// Only the fields decode needs; the byte rate at offset 8 is never read.
struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
};

// Reads the fixed layout (tag, channels, rate, byte rate, block align, bits at offsets 0, 2, 4, 8,
// 12, 14). It accepts only PCM 8/16/24/32 and float 32/64 whose frame size is channels times bytes
// per sample. On false, error holds the reason and format may be partly filled.
bool parseFormat(const uint8_t* chunk, uint32_t size, Format& format, std::string& error) {
  if (size < 16) {
    error = "the fmt chunk is too short";
    return false;
  }
  format.tag = read16(chunk);
  format.channels = read16(chunk + 2);
  format.sampleRate = read32(chunk + 4);
  format.blockAlign = read16(chunk + 12);
  format.bits = read16(chunk + 14);
  if (format.tag == kFormatExtensible) {
    // The sub-format GUID starts with the plain format tag.
    if (size < 40) {
      error = "the extensible fmt chunk is too short";
      return false;
    }
    // Offset 24 is where the sub-format begins, and the 40-byte minimum above covers it.
    format.tag = read16(chunk + 24);
  }
  const bool pcm = format.tag == kFormatPcm &&
                   (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
  const bool floating = format.tag == kFormatFloat && (format.bits == 32 || format.bits == 64);
  if (!pcm && !floating) {
    error = "unsupported sample format (tag " + std::to_string(format.tag) + ", " +
            std::to_string(format.bits) + " bits)";
    return false;
  }
  if (format.channels == 0 || format.channels > kMaxChannels) {
    error = "unsupported channel count " + std::to_string(format.channels);
    return false;
  }
  // Capped at the int maximum because decode stores the rate in an int.
  if (format.sampleRate == 0 || format.sampleRate > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
    error = "invalid sample rate";
    return false;
  }
  // Tying blockAlign to the sample width lets decode step frames by blockAlign and samples by bits
  // / 8; 2 channels of 24 bits need 6. It also keeps blockAlign above zero for decode's division.
  if (format.blockAlign != format.channels * (format.bits / 8)) {
    error = "the block alignment does not match the channels and sample size";
    return false;
  }
  return true;
}

// PCM is divided by 2^(bits-1), so full negative scale is exactly -1 and full positive one step
// below 1. Any bit count other than 8, 16 and 24 falls to 32-bit PCM, the only other PCM width
// parseFormat lets through.
double decodeSample(const uint8_t* p, const Format& format) {
  if (format.tag == kFormatFloat) {
    if (format.bits == 32) {
      const uint32_t bits = read32(p);
      float value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    // Low word first, so the eight bytes are little-endian as a whole.
    const uint64_t bits = static_cast<uint64_t>(read32(p)) | (static_cast<uint64_t>(read32(p + 4)) << 32);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  switch (format.bits) {
    case 8:
      // 8-bit PCM is unsigned with 128 as zero: byte 0 gives -1.0, byte 255 gives 127/128.
      return (static_cast<int>(p[0]) - 128) / 128.0;
    case 16:
      return static_cast<int16_t>(read16(p)) / 32768.0;
    case 24: {
      const uint32_t raw = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                           (static_cast<uint32_t>(p[2]) << 16);
      // Moving the 24 bits to the top and dividing by 256 carries the sign down: bytes ff ff ff
      // give 0xffffff00 = -256, then -1.
      const int32_t value = static_cast<int32_t>(raw << 8) / 256;  // sign-extended
      return value / 8388608.0;
    }
    default:
      return static_cast<int32_t>(read32(p)) / 2147483648.0;
  }
}

// Writes the low 16 bits little-endian; any higher bits are dropped.
void put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xffu));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xffu));
}

void put32(std::vector<uint8_t>& out, uint32_t value) {
  put16(out, value & 0xffffu);
  put16(out, value >> 16);
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Full scale is 2^(bits-1); values beyond it are clipped, NaN is silence.
int64_t toPcm(double value, int bits) {
  // At 16 bits the scale is 32768: 0.5 gives 16384, 1.0 gives 32768 and is clipped to 32767, -1.0
  // gives -32768 and stays. nearbyint follows the current rounding mode, half to even by default.
  const double scale = std::ldexp(1.0, bits - 1);
  if (std::isnan(value)) return 0;
  const double scaled = std::nearbyint(value * scale);
  // Also catches +infinity; -infinity is caught by the next test.
  if (scaled >= scale - 1.0) return static_cast<int64_t>(scale) - 1;
  if (scaled <= -scale) return -static_cast<int64_t>(scale);
  return static_cast<int64_t>(scaled);
}

// Appends one little-endian sample of the chosen width; negative PCM values land in two's
// complement because the int64 result is cut to the wanted bytes.
void encodeSample(std::vector<uint8_t>& out, double value, SampleFormat format) {
  switch (format) {
    case SampleFormat::Pcm16:
      put16(out, static_cast<uint32_t>(toPcm(value, 16)) & 0xffffu);
      break;
    case SampleFormat::Pcm24: {
      const auto raw = static_cast<uint32_t>(toPcm(value, 24));
      out.push_back(static_cast<uint8_t>(raw & 0xffu));
      out.push_back(static_cast<uint8_t>((raw >> 8) & 0xffu));
      out.push_back(static_cast<uint8_t>((raw >> 16) & 0xffu));
      break;
    }
    case SampleFormat::Pcm32:
      put32(out, static_cast<uint32_t>(toPcm(value, 32)));
      break;
    case SampleFormat::Float32: {
      // Narrowing to float may round; values that float holds exactly come back unchanged.
      const auto single = static_cast<float>(value);
      uint32_t bits;
      std::memcpy(&bits, &single, sizeof bits);
      put32(out, bits);
      break;
    }
    case SampleFormat::Float64: {
      uint64_t bits;
      std::memcpy(&bits, &value, sizeof bits);
      put32(out, static_cast<uint32_t>(bits & 0xffffffffu));
      put32(out, static_cast<uint32_t>(bits >> 32));
      break;
    }
  }
}

// The trailing return only serves values outside the enumerators.
uint16_t bytesPerSample(SampleFormat format) {
  switch (format) {
    case SampleFormat::Pcm16: return 2;
    case SampleFormat::Pcm24: return 3;
    case SampleFormat::Pcm32: return 4;
    case SampleFormat::Float32: return 4;
    case SampleFormat::Float64: return 8;
  }
  return 4;
}

// Going through std::u8string makes the bytes count as UTF-8, so on Windows non-ASCII names are
// not read in the narrow code page.
std::filesystem::path pathFromUtf8(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

}  // namespace

// On success audio takes the rate, channels and frames of the first "data" chunk; anything after
// it is ignored.
bool decode(const std::vector<uint8_t>& bytes, AudioData& audio, std::string& error) {
  if (bytes.size() < 12 || !isTag(bytes.data(), "RIFF") || !isTag(bytes.data() + 8, "WAVE")) {
    error = "not a RIFF WAVE file";
    return false;
  }
  Format format;
  bool haveFormat = false;
  size_t position = 12;
  // A chunk needs its 8-byte header inside the buffer; a shorter trailing fragment ends the walk.
  while (position + 8 <= bytes.size()) {
    const uint8_t* header = bytes.data() + position;
    const uint32_t declared = read32(header + 4);
    const size_t available = bytes.size() - position - 8;
    // A chunk claiming more than remains is cut to what is there; the RIFF size in the file header
    // is never consulted.
    const size_t size = declared < available ? declared : available;
    const uint8_t* body = header + 8;
    if (isTag(header, "fmt ")) {
      // size never exceeds declared, so the narrowing cast loses nothing. A second "fmt " chunk
      // replaces the first.
      if (!parseFormat(body, static_cast<uint32_t>(size), format, error)) return false;
      haveFormat = true;
    } else if (isTag(header, "data")) {
      if (!haveFormat) {
        error = "the data chunk comes before the fmt chunk";
        return false;
      }
      const size_t frameBytes = format.blockAlign;
      // Whole frames only: with blockAlign 4 and 10 bytes present, 2 frames are read and 2 bytes
      // dropped.
      const size_t frames = size / frameBytes;
      const size_t sampleBytes = format.bits / 8;
      audio.sampleRate = static_cast<int>(format.sampleRate);
      audio.resize(format.channels, frames);
      for (size_t frame = 0; frame < frames; ++frame) {
        const uint8_t* p = body + frame * frameBytes;
        for (size_t channel = 0; channel < format.channels; ++channel) {
          audio.channels[channel][frame] = decodeSample(p + channel * sampleBytes, format);
        }
      }
      return true;
    }
    // Chunks are padded to an even size.
    position += 8 + static_cast<size_t>(declared) + (declared & 1u);
  }
  // Reached when the walk ends without a "data" chunk; the message tells which chunk was missing.
  error = haveFormat ? "the file has no data chunk" : "the file has no fmt chunk";
  return false;
}

// On success bytes is replaced by a complete file: 44-byte header, interleaved samples and a pad
// byte when the data length is odd.
bool encode(const AudioData& audio, SampleFormat format, std::vector<uint8_t>& bytes,
            std::string& error) {
  const size_t channels = audio.channels.size();
  if (channels == 0 || channels > kMaxChannels) {
    error = "cannot write " + std::to_string(channels) + " channels";
    return false;
  }
  for (const auto& channel : audio.channels) {
    if (channel.size() != audio.frames()) {
      error = "the channels differ in length";
      return false;
    }
  }
  if (audio.sampleRate <= 0) {
    error = "invalid sample rate";
    return false;
  }
  const uint16_t sampleBytes = bytesPerSample(format);
  // Computed in 64 bits so that the 4 GiB test below sees the true size.
  const uint64_t dataBytes = static_cast<uint64_t>(audio.frames()) * channels * sampleBytes;
  if (dataBytes + 44 > 0xffffffffu) {
    error = "too long for a WAV file";
    return false;
  }
  const bool floating = format == SampleFormat::Float32 || format == SampleFormat::Float64;
  bytes.clear();
  // 44 header bytes plus room for the pad byte.
  bytes.reserve(static_cast<size_t>(dataBytes) + 46);
  putTag(bytes, "RIFF");
  // The RIFF size counts everything after its own field: "WAVE" (4), the fmt chunk (8 + 16), the
  // data header (8) and the data with its pad.
  put32(bytes, static_cast<uint32_t>(36 + dataBytes + (dataBytes & 1u)));
  putTag(bytes, "WAVE");
  putTag(bytes, "fmt ");
  put32(bytes, 16);
  put16(bytes, floating ? kFormatFloat : kFormatPcm);
  put16(bytes, static_cast<uint32_t>(channels));
  put32(bytes, static_cast<uint32_t>(audio.sampleRate));
  // Byte rate is rate times bytes per frame, e.g. 48000 Hz, 2 channels, 3 bytes give 288000.
  put32(bytes, static_cast<uint32_t>(audio.sampleRate) * static_cast<uint32_t>(channels) * sampleBytes);
  put16(bytes, static_cast<uint32_t>(channels * sampleBytes));
  put16(bytes, sampleBytes * 8u);
  putTag(bytes, "data");
  // The data chunk size leaves out the pad byte.
  put32(bytes, static_cast<uint32_t>(dataBytes));
  for (size_t frame = 0; frame < audio.frames(); ++frame) {
    for (size_t channel = 0; channel < channels; ++channel) {
      encodeSample(bytes, audio.channels[channel][frame], format);
    }
  }
  // Only Pcm24 with an odd sample count is odd: 3 mono frames make 9 data bytes and a 54-byte
  // file.
  if ((dataBytes & 1u) != 0) bytes.push_back(0);
  return true;
}

// The whole file is read into memory before decoding, and decode errors are prefixed with the
// path.
bool readFile(const std::string& path, AudioData& audio, std::string& error) {
  std::ifstream file(pathFromUtf8(path), std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  if (!decode(bytes, audio, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool writeFile(const std::string& path, const AudioData& audio, SampleFormat format,
               std::string& error) {
  std::vector<uint8_t> bytes;
  // Encoding first means a failed encode leaves any existing file untouched.
  if (!encode(audio, format, bytes, error)) return false;
  std::ofstream file(pathFromUtf8(path), std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "cannot create " + path;
    return false;
  }
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so testing the stream afterwards catches failures of both the write and the
  // flush.
  file.close();
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace hv::host::wavcodec
