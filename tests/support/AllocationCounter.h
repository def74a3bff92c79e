// Counts heap allocations made by this process between start and stop, so a
// test can show that audio processing allocates nothing. Link
// AllocationCounter.cpp into the test: it replaces the global operator new.
#pragma once

namespace hv::test {

void startCountingAllocations();
// Allocations since the last start.
int stopCountingAllocations();

}  // namespace hv::test
