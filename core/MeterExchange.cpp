/*
 * Holds the meter values passed from the audio side, which publishes its gathered peaks, to the
 * editor, where each read hands back a value and returns that meter to its rest value.
 */
#include "core/MeterExchange.h"

namespace hv {

MeterExchange::MeterExchange(std::span<const MeterKind> kinds) {
  for (int k = 0; k < kMeters; ++k) {
    // Meters beyond the given kinds rest at 0.
    meterRestValues[k] = static_cast<size_t>(k) < kinds.size() ? meterRestValue(kinds[static_cast<size_t>(k)]) : 0.0f;
    meterValues[k] = meterRestValues[k];
    meterPeaks[k] = meterRestValues[k];
  }
}

void MeterExchange::latch() {
  for (int k = 0; k < kMeters; ++k) meterPeaks[k] = meterValues[k];
}

void MeterExchange::publish() {
  for (int k = 0; k < kMeters; ++k) meterValues[k] = meterPeaks[k];
}

float MeterExchange::read(int index, bool bypassed) {
  if (index < 0 || index >= kMeters) return 0.0f;
  float result = bypassed ? meterRestValues[index] : meterValues[index].load();
  // Reset even while bypassed, so each published value is read at most once.
  meterValues[index] = meterRestValues[index];
  return result;
}

void MeterExchange::reset() {
  for (int k = 0; k < kMeters; ++k) meterValues[k] = meterRestValues[k];
}

}  // namespace hv
