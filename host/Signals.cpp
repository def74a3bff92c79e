/*
 * Builds test signals from text specs and renders them into AudioData. parseSignalSpec splits the
 * text at colons and sets the kind and its defaults from the name. It then overwrites those
 * defaults with as many numbers as that kind accepts. generateSignal fills channel 0 and copies it
 * to the other channels, except noise and program, which give each channel its own seeded stream.
 * Waveforms go through portableSin, portableExp and portableLog so the samples come out the same
 * on both platforms.
 */
#include "Signals.h"

#include <cmath>
#include <vector>

#include "CommandText.h"
#include "PortableMath.h"

namespace hv::host {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// Uses floor, so negative values also map into [0, 1).
double fractionalPart(double value) { return value - std::floor(value); }

// The program signal: its chord, swell and bursts, and the scale that brings
// its RMS level to about 1 before the amplitude.
struct ProgramTone {
  double frequency, amplitude;
};
constexpr ProgramTone kProgramChord[] = {{110.0, 0.3}, {277.18, 0.2}, {1318.5, 0.12}};
constexpr double kProgramSwellHz = 0.5;
constexpr double kProgramBurstsPerSecond = 4.0;
constexpr double kProgramBurstDecaySeconds = 0.03;
constexpr double kProgramBurstLevel = 2.0;
constexpr double kProgramScale = 2.97;
// -18 dBFS.
constexpr double kProgramAmplitude = 0.12589254117941673;

double sineAt(double frequency, size_t n, double rate) {
  // The phase from the frame index, not accumulated: no drift.
  return portableSin(kTwoPi * fractionalPart(frequency * static_cast<double>(n) / rate));
}

}  // namespace

std::optional<SignalSpec> parseSignalSpec(const std::string& text, std::string& error) {
  const std::vector<std::string> parts = splitText(text, ':');
  SignalSpec signalSpec;
  const std::string& name = parts[0];
  size_t maxNumbers = 0;
  if (name == "sine") {
    signalSpec.kind = SignalKind::Sine;
    maxNumbers = 2;
  } else if (name == "noise") {
    signalSpec.kind = SignalKind::Noise;
    maxNumbers = 2;
  } else if (name == "impulse") {
    signalSpec.kind = SignalKind::Impulse;
    // Defaults that differ from SignalSpec's are set here, before any numbers overwrite them.
    signalSpec.amplitude = 1.0;
    maxNumbers = 1;
  } else if (name == "silence") {
    signalSpec.kind = SignalKind::Silence;
    signalSpec.amplitude = 0.0;
  } else if (name == "program") {
    signalSpec.kind = SignalKind::Program;
    signalSpec.amplitude = kProgramAmplitude;
    maxNumbers = 2;
  } else if (name == "sweep") {
    signalSpec.kind = SignalKind::Sweep;
    signalSpec.frequency = 20.0;
    maxNumbers = 3;
  } else {
    error = "unknown signal '" + name + "' (sine, noise, impulse, silence, sweep, program)";
    return std::nullopt;
  }
  // Silence accepts no values, so "silence:1" is refused; "sine:440:0.3:1" has three values
  // against a limit of two.
  if (parts.size() - 1 > maxNumbers) {
    error = "too many values in '" + text + "'";
    return std::nullopt;
  }
  std::vector<double> numbers;
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::optional<double> number = parseNumber(parts[i]);
    if (!number) {
      error = "'" + parts[i] + "' in '" + text + "' is not a number";
      return std::nullopt;
    }
    numbers.push_back(*number);
  }
  switch (signalSpec.kind) {
    case SignalKind::Sine:
      if (numbers.size() > 0) signalSpec.frequency = numbers[0];
      if (numbers.size() > 1) signalSpec.amplitude = numbers[1];
      break;
    case SignalKind::Noise:
    case SignalKind::Program:
      if (numbers.size() > 0) signalSpec.amplitude = numbers[0];
      if (numbers.size() > 1) {
        // Whole, non-negative and at most 9e15, so the double converts to the integer seed without
        // loss.
        if (numbers[1] < 0.0 || numbers[1] != std::floor(numbers[1]) || numbers[1] > 9.0e15) {
          error = "the seed must be a whole number";
          return std::nullopt;
        }
        signalSpec.seed = static_cast<uint64_t>(numbers[1]);
      }
      break;
    case SignalKind::Impulse:
      if (numbers.size() > 0) signalSpec.amplitude = numbers[0];
      break;
    case SignalKind::Silence:
      break;
    case SignalKind::Sweep:
      if (numbers.size() > 0) signalSpec.frequency = numbers[0];
      if (numbers.size() > 1) signalSpec.frequencyEnd = numbers[1];
      if (numbers.size() > 2) signalSpec.amplitude = numbers[2];
      // Both must be positive because generateSignal takes the log of their ratio; amplitudes and
      // the other kinds' values are not range-checked.
      if (!(signalSpec.frequency > 0.0) || !(signalSpec.frequencyEnd > 0.0)) {
        error = "sweep frequencies must be above 0";
        return std::nullopt;
      }
      break;
  }
  return signalSpec;
}

AudioData generateSignal(const SignalSpec& signalSpec, int sampleRate, size_t frames, int channels) {
  AudioData audio;
  audio.sampleRate = sampleRate;
  audio.resize(channels, frames);
  // The buffers are sized first, so an empty request still returns the requested shape.
  if (channels <= 0 || frames == 0 || sampleRate <= 0) return audio;
  std::vector<double>& first = audio.channels[0];
  const double rate = sampleRate;
  switch (signalSpec.kind) {
    case SignalKind::Sine:
      for (size_t n = 0; n < frames; ++n) first[n] = signalSpec.amplitude * sineAt(signalSpec.frequency, n, rate);
      break;
    case SignalKind::Noise:
      for (int channel = 0; channel < channels; ++channel) {
        // Each channel's seed is offset by a multiple of its index, so channels get different
        // streams while channel 0 keeps the given seed.
        NoiseGenerator noise(signalSpec.seed + 0x1000193ull * static_cast<uint64_t>(channel));
        for (double& sample : audio.channels[static_cast<size_t>(channel)]) {
          sample = signalSpec.amplitude * noise.next();
        }
      }
      return audio;
    case SignalKind::Program:
      for (int channel = 0; channel < channels; ++channel) {
        NoiseGenerator noise(signalSpec.seed + 0x1000193ull * static_cast<uint64_t>(channel));
        std::vector<double>& samples = audio.channels[static_cast<size_t>(channel)];
        for (size_t n = 0; n < frames; ++n) {
          double chord = 0.0;
          for (const ProgramTone& tone : kProgramChord) chord += tone.amplitude * sineAt(tone.frequency, n, rate);
          // The swell moves between 0.2 and 1.0 times the chord.
          const double swell = 0.6 + 0.4 * sineAt(kProgramSwellHz, n, rate);
          // burstAge is the time since the last burst, with a new one every quarter second: at
          // 48000 Hz, frame 18000 is 0.125 s into a burst, and the envelope is exp(-0.125 / 0.03),
          // about 0.016.
          const double burstAge =
              fractionalPart(kProgramBurstsPerSecond * static_cast<double>(n) / rate) / kProgramBurstsPerSecond;
          const double burst =
              kProgramBurstLevel * noise.next() * portableExp(-burstAge / kProgramBurstDecaySeconds);
          samples[n] = signalSpec.amplitude * kProgramScale * (chord * swell + burst);
        }
      }
      return audio;
    case SignalKind::Impulse:
      first[0] = signalSpec.amplitude;
      break;
    case SignalKind::Silence:
      break;
    case SignalKind::Sweep: {
      const double duration = static_cast<double>(frames) / rate;
      const double growth = portableLog(signalSpec.frequencyEnd / signalSpec.frequency);
      for (size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        double cycles;
        // Equal start and end frequencies give zero growth and a steady sine, which also avoids
        // dividing by zero.
        if (growth == 0.0) {
          cycles = signalSpec.frequency * t;
        } else {
          // cycles integrates an instantaneous frequency of frequency * e^(t / span), which
          // reaches the end frequency at the full duration; 20 Hz to 20 kHz over 10 s gives growth
          // ln 1000 = 6.908 and span 1.448 s.
          const double span = duration / growth;
          cycles = signalSpec.frequency * span * (portableExp(t / span) - 1.0);
        }
        first[n] = signalSpec.amplitude * portableSin(kTwoPi * fractionalPart(cycles));
      }
      break;
    }
  }
  // Noise and program returned above; the other kinds copy channel 0, so an impulse sits at frame
  // 0 on every channel.
  for (int channel = 1; channel < channels; ++channel) audio.channels[static_cast<size_t>(channel)] = first;
  return audio;
}

}  // namespace hv::host
