#!/usr/bin/env bash
# Runs every test: the native suites (CTest) and the Windows build under
# wine, whose output must match the Linux build's.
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
tools/test-windows.sh
