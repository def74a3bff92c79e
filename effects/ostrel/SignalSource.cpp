/*
 * Gives one sample of the chosen function. The sine increment is refreshed on every call.
 */
#include "effects/ostrel/SignalSource.h"

#include "effects/ostrel/Parameters.h"

namespace hv::ostrel {

float SignalSource::next(int32_t function, float hz) {
  // 440 Hz at 44100 Hz gives about 0.0627 radians a sample.
  sine.increment = hz / sampleRate * 6.2831855f;
  if (function == kFunctionSine) return sine.next();
  return noise.next(function == kFunctionPink);
}

}  // namespace hv::ostrel
