#!/usr/bin/env bash
# Installs what is missing, builds the suite for Linux and for Windows, and
# gathers the deliverables into build/dist/linux and build/dist/windows.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${HV_JOBS:-$(nproc)}
# CI sets HV_WARNINGS_AS_ERRORS=ON: a warning then fails the build.
werror=${HV_WARNINGS_AS_ERRORS:-OFF}

# 1. Packages (apt-get, only when something is missing).
mapfile -t packages < <(grep -v '^#' tools/packages.txt | sed '/^$/d')
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A locale with a decimal comma lets the tests prove that texts ignore the C locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
  if [ -w /etc/locale.gen ]; then
    sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    locale-gen >/dev/null 2>&1 || true
  fi
fi

# 2. Linux (native tools, tests, benchmarks, .so deliverables).
cmake -S . -B build/linux -G Ninja -DCMAKE_BUILD_TYPE=Release -DHV_WARNINGS_AS_ERRORS="$werror"
cmake --build build/linux -j "$jobs"

# 3. Windows (DLL deliverables and hv-host.exe), with the native skin generator.
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DHV_WARNINGS_AS_ERRORS="$werror" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DHV_NATIVE_TOOLS_DIR="$root/build/linux/tools"
cmake --build build/windows -j "$jobs"

# 4. Deliverables.
rm -rf build/dist
mkdir -p build/dist/linux build/dist/windows
find build/linux/plugins -maxdepth 1 -name '*_64.so' ! -name 'HvTest*' -exec cp {} build/dist/linux/ \;
find build/windows/plugins -maxdepth 1 -name '*_64.dll' ! -name 'HvTest*' -exec cp {} build/dist/windows/ \;
for host in build/linux/host/hv-host build/windows/host/hv-host.exe; do
  [ -f "$host" ] && cp "$host" "build/dist/$(basename "$(dirname "$(dirname "$host")")")/"
done
echo "Deliverables:"
ls -1 build/dist/linux build/dist/windows
