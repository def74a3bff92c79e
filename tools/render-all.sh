#!/usr/bin/env bash
# Renders every line of tests/windows/renders/*.txt with the Linux build's
# hv-host into a folder, one WAV per render: a reference to compare a change
# against (`cmp` the folders) before the wine comparison.
#   tools/render-all.sh OUT [BUILD]   (BUILD defaults to build/linux)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: tools/render-all.sh OUT [BUILD]}
build=${2:-build/linux}
mkdir -p "$out"
export XDG_DATA_HOME
XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
while read -r target name options; do
  case "$target" in ''|'#'*) continue ;; esac
  # shellcheck disable=SC2086
  "$build/host/hv-host" --quiet "$build/plugins/$target.so" $options --output "$out/$target-$name.wav" >/dev/null
done < <(cat tests/windows/renders/*.txt)
echo "$(ls "$out" | wc -l) renders in $out"
