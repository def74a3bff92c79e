// Uniform 15-bit values (0 .. 32767) for the generator's noise, from a PCG32
// generator (a 64-bit LCG with a permuted 32-bit output) whose top 15 bits
// are taken. Each instance owns one: instances neither share nor interleave a
// sequence, and the audio thread never reaches the C library's rand, which
// may lock and whose range differs between platforms. Integer arithmetic
// only, so one seed gives the same values on every platform.
#pragma once

#include <cstdint>

namespace hv::ostrel {

struct RandomSource {
  uint64_t state = 0x853c49e6748fea9bull;
  // Odd; selects one of 2^63 sequences.
  uint64_t increment = 0xda3e39cb94b95bdbull;

  void seed(uint64_t seedValue, uint64_t sequence);

  uint32_t next32() {
    const uint64_t old = state;
    state = old * 6364136223846793005ull + increment;
    const uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((0u - rotation) & 31u));
  }

  int32_t next15() { return static_cast<int32_t>(next32() >> 17u); }
};

// Seeds from the wall clock and the owner's address: two instances made in
// the same clock tick still draw different sequences. For construction, not
// for the audio thread.
void seedFromClock(RandomSource& source, const void* owner);

}  // namespace hv::ostrel
