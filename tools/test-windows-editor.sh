#!/usr/bin/env bash
# The editor of the Windows build under wine, on a virtual display: the test
# deliverable opens its editor inside a host window of hv-host.exe, its skin
# draws at every scale step from 1.0 to 2.0, and a logo-menu pick, a drag, a
# wheel turn, a double-click and a switch click, sent as window messages to
# the editor's window, reach the host as automation. A screenshot of the
# display is kept in build/wine-editor/screenshot.png, with the editor's own
# pictures beside it, and every deliverable's editor at 100 % (Channel's
# also at 200 %). The toolkit's smoke
# program runs first.
#
# Uses build/windows (HV_WINDOWS_BUILD to change it) and the wine prefix of
# tools/test-windows.sh (WINEPREFIX to change it).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# Every wine program of this script must meet the same display.
if [ -z "${HV_EDITOR_ON_XVFB:-}" ]; then
  exec env HV_EDITOR_ON_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

windows=${HV_WINDOWS_BUILD:-build/windows}
host="$windows/host/hv-host.exe"
plugin="$windows/plugins/HvTest_64.dll"
smoke="$windows/gui/hv-gui-smoke.exe"
out=build/wine-editor
rm -rf "$out"
mkdir -p "$out"

export WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-$root/build/wine-prefix}
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparing the wine prefix..."
  # No Mono or Gecko installer: their dialogs would wait on the virtual display.
  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1 || true
fi
# A wine server still running from programs started without a display would
# serve these without a window driver.
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
# Start from the default settings: the scale runs below change them.
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/"Halvern Software" \
       "$WINEPREFIX"/drive_c/users/*/"Local Settings/Application Data/Halvern Software" 2>/dev/null || true

# Paths as wine sees them, without starting wine for it.
winpath() { printf 'Z:%s' "$(readlink -f "$1" | sed 's|/|\\|g')"; }

# One wine step: its output, with Unix line ends, into `log`. Where wine
# itself fails (it exits non-zero and leaves no `picture`, or it cannot
# create the host window) the step runs once more, and says so. A check that
# fails on what the step made is never run again.
wine_step() {  # log picture command...
  local log=$1 picture=$2
  shift 2
  local attempt status
  for attempt in 1 2; do
    status=0
    "$@" >"$log.raw" 2>&1 || status=$?
    tr -d '\r' <"$log.raw" >"$log"
    rm -f "$log.raw"
    local failure=""
    if grep -q "cannot create the host window" "$log"; then
      failure="wine could not create the host window"
    elif [ "$status" -ne 0 ] && [ ! -s "$picture" ]; then
      failure="wine exited with $status without its picture"
    fi
    if [ -n "$failure" ] && [ "$attempt" -eq 1 ]; then
      echo "retry $(basename "$log" .txt): $failure"
      continue
    fi
    return 0
  done
}

# hv-host.exe with the test deliverable, as one wine step.
run_host() {  # log picture options...
  local log=$1 picture=$2
  shift 2
  wine_step "$log" "$picture" wine "$host" --quiet "$(winpath "$plugin")" "$@"
}

failures=0
pass() { echo "ok   $1"; }
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

for file in "$host" "$plugin" "$smoke"; do
  if [ ! -f "$file" ]; then
    fail "missing $file"
    echo "0 editor checks, $failures failed"
    exit 1
  fi
done

# 1. The toolkit alone: a frame in a window, driven by window messages.
if wine "$smoke" >"$out/smoke.txt" 2>&1; then
  pass "toolkit smoke program"
else
  fail "toolkit smoke program (see $out/smoke.txt)"
fi

# 2. The skin at every scale step the menu offers: the window's size follows
# and the editor's picture is a drawn skin, not an empty frame.
for scale in 1 1.25 1.5 1.75 2; do
  picture="$out/scale-$scale.png"
  log="$out/scale-$scale.txt"
  run_host "$log" "$picture" --scale "$scale" --editor-png "$(winpath "$out")\\scale-$scale.png"
  width=$(awk -v s="$scale" 'BEGIN { printf "%d", 480 * s }')
  height=$(awk -v s="$scale" 'BEGIN { printf "%d", 240 * s }')
  bytes=$(stat -c %s "$picture" 2>/dev/null || echo 0)
  minimum=$(awk -v w="$width" -v h="$height" 'BEGIN { printf "%d", w * h / 4 }')
  if grep -q "^Editor: *$width x $height, picture" "$log" && [ "$bytes" -gt "$minimum" ] &&
     grep -q "be reloaded for this change to take full effect" "$log"; then
    pass "scale $scale: $width x $height, skin drawn ($bytes bytes)"
  else
    fail "scale $scale: expected a $width x $height picture of the skin (see $log)"
  fi
done

# Every deliverable's editor opens in a real window at scale 1, and the
# Channel strip's also at 2. The window must have the size that the Linux
# build's editor reports for the same scale.
linux_host=${HV_LINUX_HOST:-build/linux/host/hv-host}
linux_plugins=${HV_LINUX_PLUGINS:-build/linux/plugins}
for dll in "$windows"/plugins/*_64.dll; do
  name=$(basename "$dll" .dll)
  case "$name" in HvTest*) continue ;; esac
  scales="1"
  [ "$name" = Channel_64 ] && scales="1 2"
  for scale in $scales; do
    log="$out/$name-$scale.txt"
    expected=$(HOME="$root/$out" XDG_DATA_HOME="$root/$out/linux-data" "$linux_host" --quiet \
                 "$linux_plugins/$name.so" --scale "$scale" --editor-png "$out/$name-$scale-linux.png" 2>/dev/null |
               sed -n 's/^Editor: *\([0-9]*\) x \([0-9]*\),.*/\1 \2/p')
    width=${expected% *}
    height=${expected#* }
    wine_step "$log" "$out/$name-$scale.png" wine "$host" --quiet "$(winpath "$dll")" --scale "$scale" \
      --editor-png "$(winpath "$out")\\$name-$scale.png"
    bytes=$(stat -c %s "$out/$name-$scale.png" 2>/dev/null || echo 0)
    if [ -n "$expected" ] && grep -q "^Editor: *$width x $height, picture" "$log" &&
       [ "$bytes" -gt $((width * height / 4)) ]; then
      pass "$name at scale $scale: $width x $height, skin drawn ($bytes bytes)"
    else
      fail "$name at scale $scale: expected a ${width:-?} x ${height:-?} picture of the skin (see $log)"
    fi
  done
done

# Switches given host values between their positions stand where the effect
# processes: the same picture as at the positions' own values (the order at
# 0.3 runs G-C-E, Bypass and a section switch at 0.3 are on, the band shape at
# -0.5 is a shelf).
channel="$windows/plugins/Channel_64.dll"
between="$out/channel-between.png"
at="$out/channel-at-positions.png"
# A window that wine could not create at once (its display still settling
# after the previous editor closed) is asked for once more.
channelPicture() {  # picture settings...
  local picture=$1
  shift
  for attempt in 1 2; do
    { wine "$host" --quiet "$(winpath "$channel")" "$@" --editor-png "$(winpath "$picture")" 2>&1 || true; } >/dev/null
    [ -s "$picture" ] && return
    if [ "$attempt" -eq 1 ]; then echo "retry $(basename "$picture" .png): wine made no picture"; fi
  done
  return 0
}
channelPicture "$between" --set GCEOrder=0.3 --set Bypass=0.3 --set GateOn=0.3 --set LFPkOn=-0.5 --set LoMeter=0.2
channelPicture "$at" --set GCEOrder=0 --set Bypass=1 --set GateOn=1 --set LFPkOn=0 --set LoMeter=1
if [ -s "$between" ] && cmp -s "$between" "$at"; then
  pass "switches between positions drawn where Channel processes"
else
  fail "switches between positions: $between differs from $at"
fi

# 3. Gestures as window messages to the editor's window. The logo menu is the
# native popup: the keys pick "Initialize", which puts Gain and ForceClip
# back to their defaults.
log="$out/gestures.txt"
run_host "$log" "$out/gestures.png" --scale 1 --set Gain=0.9 --set 5=1 \
  --editor-png "$(winpath "$out")\\gestures.png" \
  --click 432,212 --menu-keys down,down,down,return \
  --drag 136,64,0,-40 \
  --wheel 216,64,2 \
  --drag 56,64,0,-30 --double-click 56,64 \
  --click 36,176
expect_line() {
  if grep -Fxq "$2" "$log"; then pass "$1: $2"; else fail "$1: no \"$2\" (see $log)"; fi
}
# The pick runs Initialize (Gain back to 0.5, so the drag below starts there)
# and, being a command and no parameter, is not reported to the host.
expect_line "logo menu pick" "automate 1 0.650000"
if grep -q '^automate 100[0-9] ' "$log"; then
  fail "a menu command reached the host as automation (see $log)"
else
  pass "menu commands are not reported as automation"
fi
expect_line "drag" "automate 2 0.200000"
expect_line "wheel turn" "automate 3 0.300000"
expect_line "double-click" "automate 1 0.500000"
expect_line "switch click" "automate 0 1.000000"
if [ "$(grep -c '^beginEdit' "$log")" -eq "$(grep -c '^endEdit' "$log")" ]; then
  pass "every begin-edit has its end-edit"
else
  fail "begin-edit and end-edit do not pair up (see $log)"
fi

# A preset saved through the real save dialog to a path the dialog allows,
# with a file name as long as file systems allow (255 characters): the
# temporary file beside it must not need a longer one.
long_folder="$WINEPREFIX/drive_c"
long_name="$(printf 'p%.0s' $(seq 1 251)).q99"
rm -f "$long_folder/$long_name"
log="$out/long-path.txt"
run_host "$log" "$out/long-path.png" --scale 1 --editor-png "$(winpath "$out")\\long-path.png" --click 432,212 \
  --menu-keys down,return --answer-save "C:\\$long_name"
if grep -q "^Gain=" "$long_folder/$long_name" 2>/dev/null; then
  pass "preset saved to a path of $(( 3 + ${#long_name} )) characters"
else
  fail "no preset at the long path (see $log)"
fi
rm -f "$long_folder/$long_name"

# 4. A screenshot of the display with the editor open at 150 %, its pop-up
# showing after a wheel turn. The host holds the window for a few seconds;
# the capture waits until a skin has painted and then a little longer.
if command -v python3 >/dev/null 2>&1; then
  wine "$host" --quiet "$(winpath "$plugin")" --scale 1.5 --editor-png "$(winpath "$out")\\held.png" \
    --wheel 84,96,3 --idle 400 >"$out/screenshot-host.txt" 2>&1 &
  held=$!
  sleep 1
  if python3 tools/x11-screenshot.py "$out/screenshot.png" --wait-colours 2000 --timeout 60 --settle 1.5 \
       >"$out/screenshot.txt" 2>&1; then
    pass "screenshot of the editor on the display: $out/screenshot.png"
  else
    fail "no painted editor on the display (see $out/screenshot.txt)"
  fi
  wait "$held" || true
else
  echo "skip screenshot: python3 is not installed"
fi

wineserver -k >/dev/null 2>&1 || true
echo "Windows editor under wine: $failures failed"
[ "$failures" -eq 0 ]
