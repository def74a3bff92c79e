#!/usr/bin/env bash
# Runs every test: the native suites (CTest), the same suites built with
# AddressSanitizer and UndefinedBehaviorSanitizer (build/sanitize), the
# tests that run threads under ThreadSanitizer (build/sanitize-thread), and
# the Windows build under wine, whose output must match the Linux build's.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${HV_JOBS:-$(nproc)}

if [ ! -f build/linux/build.ninja ] || [ ! -f build/windows/build.ninja ]; then
  tools/build-all.sh
else
  cmake --build build/linux -j "$jobs"
  cmake --build build/windows -j "$jobs"
fi

ctest --test-dir build/linux --output-on-failure -j "$jobs" --timeout 600

# A write past a buffer or an unguarded conversion ends its test here.
if [ ! -f build/sanitize/build.ninja ]; then
  cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Release -DHV_SANITIZE=address
fi
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 600

# The tests that run threads, where a data race ends the test.
if [ ! -f build/sanitize-thread/build.ninja ]; then
  cmake -S . -B build/sanitize-thread -G Ninja -DCMAKE_BUILD_TYPE=Release -DHV_SANITIZE=thread
fi
cmake --build build/sanitize-thread -j "$jobs" --target hv_editor_tests
ctest --test-dir build/sanitize-thread --output-on-failure --timeout 600 -R '^ThreadTest\.'
tools/test-windows.sh
