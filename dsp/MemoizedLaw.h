// A law evaluated per frame on a value that rarely changes (a parameter, a
// cut-off) costs a pow, exp or tan per frame for nothing. The memo keeps the
// last argument and result and runs the law again only when the argument's
// bits change, so its results are exactly the law's.
#pragma once

#include <bit>
#include <cstdint>

namespace hv {

struct MemoizedLaw {
  uint32_t argumentBits = 0;
  float result = 0.0f;
  bool holdsResult = false;

  template <typename Law>
  float operator()(float argument, Law law) {
    const uint32_t bits = std::bit_cast<uint32_t>(argument);
    if (!holdsResult || bits != argumentBits) {
      argumentBits = bits;
      holdsResult = true;
      result = law(argument);
    }
    return result;
  }
  // The next call runs the law whatever its argument: for a law whose other
  // inputs (a sample rate) have changed.
  void clear() { holdsResult = false; }
};

}  // namespace hv
