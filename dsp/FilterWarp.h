// Cut-off frequencies reach the filter blocks normalised to half the sample
// rate (fn = f / (fs / 2)) and pre-warped for the bilinear transform:
// tan(pi f / fs). At or above half the rate the tangent is undefined or
// negative and a section turns unstable, which several cut-off laws reach at
// low sample rates; so the normalised frequency is held just below it.
#pragma once

namespace hv {

constexpr float kMaxNormalisedFrequency = 0.98f;
// Far below any cut-off law (10 Hz is 2.6e-5 even at 768 kHz); keeps the
// low-pass warp finite when a frequency reaches 0.
constexpr float kMinNormalisedFrequency = 1.0e-6f;
constexpr float kButterworthDamping = 1.4142135f;

// fn held within the limits above; NaN gives the lower limit.
float limitNormalisedFrequency(float fn);

// tan(fn * 0.25 * 2pi) of the limited fn: the warp of a high-pass section.
float highPassWarp(float fn);

// 1 / tan(...): the warp of a low-pass section.
float lowPassWarp(float fn);

}  // namespace hv
