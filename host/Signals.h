// Test signals, identical on both platforms: sine, white noise from a fixed
// seed (our own generator, not the platform's rand), a unit impulse, silence
// and an exponential sweep. Texts name them on the command line:
//   sine[:FREQ[:AMP]]           default 1000 Hz, 0.5
//   noise[:AMP[:SEED]]          default 0.5, seed 1; each channel its own stream
//   impulse[:AMP]               one sample at frame 0, default 1.0
//   silence
//   sweep[:FROM[:TO[:AMP]]]     exponential over the whole length, default 20 Hz to 20 kHz, 0.5
//   program[:AMP[:SEED]]        like program material: a swelling chord of three tones and
//                               decaying noise bursts four times a second, about AMP RMS
//                               (default 0.126, -18 dBFS); each channel its own noise
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "AudioData.h"
#include "base/Noise.h"

namespace hv::host {

enum class SignalKind { Sine, Noise, Impulse, Silence, Sweep, Program };

struct SignalSpec {
  SignalKind kind = SignalKind::Sine;
  double frequency = 1000.0;  // sine; sweep start
  double frequencyEnd = 20000.0;
  double amplitude = 0.5;
  uint64_t seed = 1;
};

// Nullopt (with `error` set) for an unknown name or a malformed number.
std::optional<SignalSpec> parseSignalSpec(const std::string& text, std::string& error);

AudioData generateSignal(const SignalSpec& signalSpec, int sampleRate, size_t frames, int channels);

}  // namespace hv::host
