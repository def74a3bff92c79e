/*
 * Seeds the PCG32 state and derives a per-instance seed from the wall clock and the owner's
 * address.
 */
#include "effects/ostrel/RandomSource.h"

#include <chrono>

namespace hv::ostrel {
namespace {

// splitmix64's finaliser: spreads nearby clock readings and addresses over
// the whole 64 bits.
uint64_t mixed(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30u)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27u)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31u);
}

}  // namespace

void RandomSource::seed(uint64_t seedValue, uint64_t sequence) {
  // Stepping before and after adding the seed passes the seed through the generator. Shifting the
  // sequence left and setting bit 0 keeps the increment odd.
  state = 0;
  increment = (sequence << 1u) | 1u;
  next32();
  state += seedValue;
  next32();
}

void seedFromClock(RandomSource& source, const void* owner) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const uint64_t ticks = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  const uint64_t address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(owner));
  // The mixed address enters both the seed, through the xor with the clock, and the sequence, so
  // instances made in one tick differ in both.
  source.seed(mixed(ticks ^ mixed(address)), mixed(address));
}

}  // namespace hv::ostrel
