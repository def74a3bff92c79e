// Measures of the generator's noise: mean, mean square and peak; the mean
// power of each frequency bin over consecutive Hann-windowed blocks; and the
// line fitted through the octave bands of a spectrum.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <span>
#include <utility>
#include <vector>

namespace hv::ostrel {

struct Moments {
  double mean = 0.0;
  double meanSquare = 0.0;
  float peak = 0.0f;  // the largest magnitude
};

inline Moments momentsOf(std::span<const float> samples) {
  Moments m;
  for (float x : samples) {
    m.mean += x;
    m.meanSquare += static_cast<double>(x) * x;
    m.peak = std::max(m.peak, std::fabs(x));
  }
  m.mean /= static_cast<double>(samples.size());
  m.meanSquare /= static_cast<double>(samples.size());
  return m;
}

// Mean power of each bin over the blocks of `size` samples in `samples`, by
// a plain radix-2 transform.
inline std::vector<double> powerSpectrum(std::span<const float> samples, int size) {
  std::vector<double> power(static_cast<size_t>(size / 2), 0.0);
  std::vector<std::complex<double>> x(static_cast<size_t>(size));
  for (size_t start = 0; start + static_cast<size_t>(size) <= samples.size(); start += static_cast<size_t>(size)) {
    for (int i = 0; i < size; ++i) {
      const double window = 0.5 - 0.5 * std::cos(2.0 * 3.141592653589793 * i / size);
      x[static_cast<size_t>(i)] = samples[start + static_cast<size_t>(i)] * window;
    }
    for (int i = 1, j = 0; i < size; ++i) {
      int bit = size >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(x[static_cast<size_t>(i)], x[static_cast<size_t>(j)]);
    }
    for (int length = 2; length <= size; length <<= 1) {
      const std::complex<double> step = std::polar(1.0, -2.0 * 3.141592653589793 / length);
      for (int first = 0; first < size; first += length) {
        std::complex<double> w = 1.0;
        for (int k = 0; k < length / 2; ++k) {
          const std::complex<double> u = x[static_cast<size_t>(first + k)];
          const std::complex<double> v = x[static_cast<size_t>(first + k + length / 2)] * w;
          x[static_cast<size_t>(first + k)] = u + v;
          x[static_cast<size_t>(first + k + length / 2)] = u - v;
          w *= step;
        }
      }
    }
    for (size_t k = 0; k < power.size(); ++k) power[k] += std::norm(x[k]);
  }
  return power;
}

// Mean bin power in dB between two bin indices.
inline double bandDb(const std::vector<double>& power, int from, int to) {
  double sum = 0.0;
  for (int k = from; k < to; ++k) sum += power[static_cast<size_t>(k)];
  return 10.0 * std::log10(sum / (to - from));
}

struct OctaveLine {
  std::vector<double> octaves;  // dB of each octave band
  double slope = 0.0;           // dB per octave of the fitted line
  double meanDb = 0.0;          // the line at the middle octave

  double lineAt(size_t octave) const {
    return meanDb + slope * (static_cast<double>(octave) - (static_cast<double>(octaves.size()) - 1.0) / 2.0);
  }
};

// The octave bands from bin `first` up to bin `last` and their fitted line.
inline OctaveLine octaveLine(const std::vector<double>& power, int first, int last) {
  OctaveLine line;
  for (int from = first; from < last; from *= 2) line.octaves.push_back(bandDb(power, from, 2 * from));
  const double count = static_cast<double>(line.octaves.size());
  const double meanX = (count - 1.0) / 2.0;
  for (double db : line.octaves) line.meanDb += db / count;
  double covariance = 0.0;
  double variance = 0.0;
  for (size_t i = 0; i < line.octaves.size(); ++i) {
    const double x = static_cast<double>(i) - meanX;
    covariance += x * (line.octaves[i] - line.meanDb);
    variance += x * x;
  }
  line.slope = covariance / variance;
  return line;
}

}  // namespace hv::ostrel
