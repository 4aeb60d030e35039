#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: launches the program and a minimal Qt 6 Widgets window alternately under
# a private Xvfb and D-Bus session, RUNS times each (default 30), and prints the median time from
# launch to the window being mapped, the resident memory a second later, and the ratios to the
# minimal window. Two modes: as usual, and with accessibility always on
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), where Qt starts the AT-SPI bridge as it does when a
# screen reader runs.
# Usage: bench/startup.sh [RUNS]   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec scripts/sandbox.sh --display 1800 "$0" "$@"
fi
runs=${1:-30}
bin=build/bench
work=$VELLORIN_SANDBOX
launch() { env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$@"; }
wait_mapped=build/tests/wait_mapped
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

measure() { # measure MODE [ENV...]
  local mode=$1
  shift
  for _ in 1 2; do # warm the file cache for both
    launch "$@" "$wait_mapped" "$bin/minimal_window" >/dev/null
    launch "$@" "$wait_mapped" build/vellorin3 >/dev/null
  done
  for _ in $(seq "$runs"); do
    launch "$@" "$wait_mapped" "$bin/minimal_window" >>"$work/minimal-$mode"
    launch "$@" "$wait_mapped" build/vellorin3 >>"$work/program-$mode"
  done
  local mt mm pt pm gl
  read -r mt mm <<<"$(median "$work/minimal-$mode" 1) $(median "$work/minimal-$mode" 2)"
  read -r pt pm <<<"$(median "$work/program-$mode" 1) $(median "$work/program-$mode" 2)"
  gl=$(cut -d' ' -f3 "$work/program-$mode" | sort -u | tr '\n' ' ')
  echo "$mode:"
  printf '  %-16s %10s %12s\n' "" "start (ms)" "memory (KiB)"
  printf '  %-16s %10s %12s\n' "minimal window" "$mt" "$mm" "vellorin3" "$pt" "$pm"
  awk -v a="$pt" -v b="$mt" -v c="$pm" -v d="$mm" \
    'BEGIN {printf "  ratio            %10.3f %12.3f\n", a/b, c/d}'
  echo "  GL driver loaded by vellorin3: ${gl}(0 = never), runs: $runs each, interleaved"
}

measure usual
measure accessibility QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
