// Counts heap allocations made by this process between start and stop, so a
// test can show that audio processing allocates nothing. Link
// AllocationCounter.cpp into the test: it replaces the global operator new.
#pragma once

#include <cstddef>

namespace hv::test {

// While counting, a single request above this fails as if memory ran out: a
// fault that allocates what a rate of 1e9 asks for must fail its test, not
// take the machine's memory with it.
constexpr std::size_t kLargestCountedRequest = std::size_t{1} << 28;

void startCountingAllocations();
// Allocations since the last start.
int stopCountingAllocations();
// Bytes those allocations asked for (refused ones included).
std::size_t countedBytes();

}  // namespace hv::test
