// A value shared between the audio thread and the other threads without a
// lock. Relaxed atomics compile to plain loads and stores on x86-64 but keep
// the program free of data races; each value stands alone, so no ordering
// between values is needed.
#pragma once

#include <atomic>

namespace hv {

template <typename T>
class Relaxed {
 public:
  constexpr Relaxed(T initial = T{}) noexcept : value_(initial) {}
  Relaxed(const Relaxed&) = delete;
  Relaxed& operator=(const Relaxed&) = delete;

  operator T() const noexcept { return value_.load(std::memory_order_relaxed); }
  T load() const noexcept { return value_.load(std::memory_order_relaxed); }
  Relaxed& operator=(T next) noexcept {
    value_.store(next, std::memory_order_relaxed);
    return *this;
  }

 private:
  std::atomic<T> value_;
};

static_assert(std::atomic<float>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace hv
