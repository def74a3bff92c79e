#!/usr/bin/env bash
# The Windows build under wine must sound like the Linux build: each render
# listed in tests/windows/renders/*.txt is made by hv-host on Linux (.so) and by
# hv-host.exe under wine (.dll) and the two outputs are compared. The
# tolerance allows last-bit differences between the two math libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
tolerance=${HV_WINE_TOLERANCE:-1e-5}
linux_host=build/linux/host/hv-host
windows_host=build/windows/host/hv-host.exe
out=build/wine-renders
rm -rf "$out"
mkdir -p "$out"

export WINEDEBUG=-all
export WINEPREFIX="$root/build/wine-prefix"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparing the wine prefix..."
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
fi
# Each platform starts from the default settings.
export XDG_DATA_HOME="$root/$out/linux-data"
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/"Halvern Software" \
       "$WINEPREFIX"/drive_c/users/*/"Local Settings/Application Data/Halvern Software" 2>/dev/null || true

# Paths as wine sees them, without starting wine for it.
winpath() { printf 'Z:%s' "$(readlink -f "$1" | sed 's|/|\\|g')"; }

# One render by hv-host.exe. Wine itself fails to start now and then: a run
# that exits non-zero and leaves no file is made once more, and says so. (A
# comparison that fails on its samples is never run again.)
render_windows() {  # dll wav options...
  local dll=$1 wav=$2
  shift 2
  local attempt status
  for attempt in 1 2; do
    status=0
    wine "$windows_host" --quiet "$(winpath "$dll")" "$@" --output "$(winpath "$wav")" >/dev/null || status=$?
    if [ "$status" -eq 0 ] || [ -s "$wav" ] || [ "$attempt" -eq 2 ]; then
      return "$status"
    fi
    echo "retry $(basename "$wav"): wine exited with $status and wrote no render"
  done
}

failures=0
count=0
while read -r target name options; do
  case "$target" in ''|'#'*) continue ;; esac
  so="build/linux/plugins/$target.so"
  dll="build/windows/plugins/$target.dll"
  if [ ! -f "$so" ] || [ ! -f "$dll" ]; then
    echo "MISSING $target: $so or $dll"
    failures=$((failures + 1))
    continue
  fi
  count=$((count + 1))
  # shellcheck disable=SC2086
  "$linux_host" --quiet "$so" $options --output "$out/$target-$name-linux.wav" >/dev/null
  # shellcheck disable=SC2086
  render_windows "$dll" "$out/$target-$name-windows.wav" $options || true
  if result=$("$linux_host" compare "$out/$target-$name-linux.wav" "$out/$target-$name-windows.wav" \
                --tolerance "$tolerance" | paste -sd " "); then
    echo "ok   $target $name: $result"
  else
    echo "FAIL $target $name: $result"
    failures=$((failures + 1))
  fi
done < <(cat tests/windows/renders/*.txt)

echo "$count Windows renders compared, $failures failed"

# The editor in a real window under wine.
editor_result=0
tools/test-windows-editor.sh || editor_result=$?
[ "$failures" -eq 0 ] && [ "$editor_result" -eq 0 ]
