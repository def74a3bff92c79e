#!/usr/bin/env bash
# The dynamics effects' cost beside their installed LSP counterparts: one
# hv-host --bench run per signal measures ours and theirs in turn, round
# after round, at their defaults and working (compressing, gating, limiting),
# and prints each ratio of our cost to theirs. Channel, with its gate,
# compressor and limiter on, is set against LSP's three together.
#   tools/bench-peers.sh [BUILD]   (BUILD defaults to build/linux)
# HV_BENCH_ROUNDS (default 21) and HV_BENCH_SECONDS (default 10) set the
# rounds and the seconds of signal per measurement. Ratios are of the
# medians of the rounds, with the ratios of the best measurements beside.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/linux}
rounds=${HV_BENCH_ROUNDS:-21}
seconds=${HV_BENCH_SECONDS:-10}
ours=$build/plugins
lsp=${HV_LSP_DIR:-/usr/lib/vst/lsp-plugins}
host=$build/host/hv-host
for peer in compressor gate expander limiter; do
  [ -f "$lsp/$peer-stereo.so" ] || { echo "missing $lsp/$peer-stereo.so (Debian package lsp-plugins-vst)"; exit 1; }
done

# Thresholds in dB on each signal, and what they are in each effect's
# parameters: ours span -40..0 dB (v = 1 + dB / 40); LSP's compressor,
# gate and expander -60..0 dB (v = 1 + dB / 60), its limiter -48..0 dB.
ourThreshold() { awk -v db="$1" 'BEGIN { printf "%.4f", 1 + db / 40 }'; }
lspThreshold() { awk -v db="$1" -v span="$2" 'BEGIN { printf "%.4f", 1 + db / span }'; }

# One signal: its hv-host text, then the compressor's, gate's (and
# expander's) and limiter's thresholds in dB, and our limiter's input gain.
run_signal() {
  local title=$1 signal=$2 compDb=$3 gateDb=$4 limitDb=$5 limitInput=$6
  local compressing=(Thresh="$(ourThreshold "$compDb")" Ratio=0.7 Attack=0.1 Release=0.2)
  local gating=(Thresh="$(ourThreshold "$gateDb")" Release=0.2)
  local expanding=(Thresh="$(ourThreshold "$gateDb")" Ratio=0.8 Release=0.2)
  local limiting=(Input="$limitInput" Thresh="$(ourThreshold "$limitDb")")
  local channel=(GateOn=1 CompOn=1 LimitOn=1 GTThresh="$(ourThreshold "$gateDb")" GTRel=0.2
                 CPThresh="$(ourThreshold "$compDb")" CPRatio=0.7 CPAtt=0.1 CPRel=0.2
                 LMThresh="$(ourThreshold "$limitDb")")
  # LSP's ratio of 5:1 (our 0.7) is log10(5) / 2; its limiter has no input
  # gain, so its threshold takes ours down by our gain.
  local lspLimitDb
  lspLimitDb=$(awk -v db="$limitDb" -v v="$limitInput" 'BEGIN { print db - (v - 0.5) * 40 }')
  local lspCompressing=(al="$(lspThreshold "$compDb" 60)" cr=0.349)
  local lspGating=(gt="$(lspThreshold "$gateDb" 60)")
  local lspExpanding=(al="$(lspThreshold "$gateDb" 60)")
  local lspLimiting=(th="$(lspThreshold "$lspLimitDb" 48)")

  # Entries in order; each name's defaults first, then working.
  local args=() names=()
  add() {  # name plugin settings...
    names+=("$1")
    args+=("$2")
    shift 2
    for s in "$@"; do args+=(--plugin-set "$s"); done
  }
  add comp "$ours/Compressor_64.so";  add comp+ "$ours/Compressor_64.so" "${compressing[@]}"
  add lcomp "$lsp/compressor-stereo.so"; add lcomp+ "$lsp/compressor-stereo.so" "${lspCompressing[@]}"
  add gate "$ours/Gate_64.so";  add gate+ "$ours/Gate_64.so" "${gating[@]}"
  add lgate "$lsp/gate-stereo.so"; add lgate+ "$lsp/gate-stereo.so" "${lspGating[@]}"
  add exp "$ours/Expander_64.so";  add exp+ "$ours/Expander_64.so" "${expanding[@]}"
  add lexp "$lsp/expander-stereo.so"; add lexp+ "$lsp/expander-stereo.so" "${lspExpanding[@]}"
  add lim "$ours/Limiter_64.so";  add lim+ "$ours/Limiter_64.so" "${limiting[@]}"
  add llim "$lsp/limiter-stereo.so"; add llim+ "$lsp/limiter-stereo.so" "${lspLimiting[@]}"
  add chan "$ours/Channel_64.so";  add chan+ "$ours/Channel_64.so" "${channel[@]}"

  local output
  output=$(nice -n 0 "$host" --bench --bench-32 --bench-rounds "$rounds" --bench-seconds "$seconds" \
             --signal "$signal" "${args[@]}")
  echo "== $title ($signal), $rounds rounds of $seconds s"
  echo "$output" | tail -n +2 | sed 's/^/   /'
  # The lines after the heading are the entries, in order: best and median.
  echo "$output" | tail -n +2 | awk -v names="${names[*]}" '
    BEGIN { n = split(names, name, " ") }
    {
      for (i = 1; i <= NF; ++i) {
        if ($i == "32-bit" && $(i + 1) != "best") best[NR] = median[NR] = $(i + 1)
        if ($i == "best") best[NR] = $(i + 1)
        if ($i == "median") median[NR] = $(i + 1)
      }
    }
    END {
      for (i = 1; i <= n; ++i) { b[name[i]] = best[i]; m[name[i]] = median[i] }
      printf "   %-42s %9s %9s %9s %9s\n", "", "ours ns", "LSP ns", "ratio", "(best)"
      split("Compressor:comp:lcomp Gate:gate:lgate Expander:exp:lexp Limiter:lim:llim", rows, " ")
      for (r = 1; r <= 4; ++r) {
        split(rows[r], f, ":")
        for (w = 0; w <= 1; ++w) {
          suffix = w ? "+" : ""
          label = f[1] (w ? ", working" : ", defaults")
          printf "   %-42s %9.2f %9.2f %9.3f %9.3f\n", label, m[f[2] suffix], m[f[3] suffix],
                 m[f[2] suffix] / m[f[3] suffix], b[f[2] suffix] / b[f[3] suffix]
        }
      }
      for (w = 0; w <= 1; ++w) {
        suffix = w ? "+" : ""
        sumM = m["lgate" suffix] + m["lcomp" suffix] + m["llim" suffix]
        sumB = b["lgate" suffix] + b["lcomp" suffix] + b["llim" suffix]
        label = w ? "Channel, gate+comp+limiter on" : "Channel, defaults"
        printf "   %-42s %9.2f %9.2f %9.3f %9.3f\n", label " vs LSP x3", m["chan" suffix], sumM,
               m["chan" suffix] / sumM, b["chan" suffix] / sumB
      }
    }'
}

#          title                    signal    comp  gate  limit  our limiter input
run_signal "full-scale noise"       noise:1   -20   -4    -6     0.5
run_signal "program at -18 dBFS"    program   -16   -18   -8     0.7
