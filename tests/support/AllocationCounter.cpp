/*
 * Replaces the global new and delete with malloc and free, counting each request and its size
 * while an atomic flag is raised. A test brackets the code it checks with start and stop, then
 * reads the count and the bytes.
 */
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
std::atomic<std::size_t> bytes{0};

// Counts come before the size check, so a refused request still adds to both totals; a zero-size
// request gets one byte from malloc, so it still yields a usable pointer.
void* allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) {
    allocations.fetch_add(1);
    bytes.fetch_add(size);
    if (size > hv::test::kLargestCountedRequest) throw std::bad_alloc();
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The no-throw forms too (the factories use them), so that every delete
// below meets memory from the same malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // Both the refusal over the limit and a failed malloc become a null return here.
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace hv::test {

void startCountingAllocations() {
  // The totals are reset before the flag is raised, so no request counts against old totals.
  allocations = 0;
  bytes = 0;
  counting = true;
}

int stopCountingAllocations() {
  counting = false;
  return allocations.load();
}

std::size_t countedBytes() { return bytes.load(); }

}  // namespace hv::test
