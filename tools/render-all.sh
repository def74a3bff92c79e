#!/usr/bin/env bash
# Renders every line of tests/windows/renders/*.txt with one build's hv-host
# into a folder, one WAV per render: a reference to compare a change against
# (`cmp` the folders) before the wine comparison. A Windows build renders
# under wine, so that its own output can be compared before and after too.
#   tools/render-all.sh OUT [BUILD]   (BUILD defaults to build/linux; build/windows runs wine)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${1:?usage: tools/render-all.sh OUT [BUILD]}
build=${2:-build/linux}
mkdir -p "$out"
out=$(cd "$out" && pwd)
export XDG_DATA_HOME
XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
windows=false
if [ -f "$build/host/hv-host.exe" ]; then
  windows=true
  export WINEDEBUG=-all
  export WINEPREFIX="$root/build/wine-prefix"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
  fi
  # From the default settings, like the Linux build's fresh data folder.
  rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/"Halvern Software" \
         "$WINEPREFIX"/drive_c/users/*/"Local Settings/Application Data/Halvern Software" 2>/dev/null || true
fi
while read -r target name options; do
  case "$target" in ''|'#'*) continue ;; esac
  if $windows; then
    # shellcheck disable=SC2086
    wine "$build/host/hv-host.exe" --quiet "$(winepath -w "$build/plugins/$target.dll")" $options \
      --output "$(winepath -w "$out/$target-$name.wav")" >/dev/null
  else
    # shellcheck disable=SC2086
    "$build/host/hv-host" --quiet "$build/plugins/$target.so" $options --output "$out/$target-$name.wav" >/dev/null
  fi
done < <(cat tests/windows/renders/*.txt)
echo "$(ls "$out" | wc -l) renders in $out"
