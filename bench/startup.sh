#!/usr/bin/env bash
# Start-up benchmark: launches the program and a minimal Qt 6 Widgets window alternately under
# a private Xvfb, RUNS times each (default 30), and prints the median time from launch to the
# window being mapped, the resident memory a second later, and the ratios to the minimal window.
# Usage: bench/startup.sh [RUNS]   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
bin=build/bench
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

. scripts/xvfb.sh
start_xvfb "$work"
export XDG_RUNTIME_DIR="$work"
launch() { env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$bin/wait_mapped" "$@"; }

for _ in 1 2; do # warm the file cache for both
  launch "$bin/minimal_window" >/dev/null
  launch build/vellorin3 >/dev/null
done
for i in $(seq "$runs"); do
  launch "$bin/minimal_window" >>"$work/minimal"
  launch build/vellorin3 >>"$work/program"
done

median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
read -r mt mm <<<"$(median "$work/minimal" 1) $(median "$work/minimal" 2)"
read -r pt pm <<<"$(median "$work/program" 1) $(median "$work/program" 2)"
gl=$(cut -d' ' -f3 "$work/program" | sort -u | tr '\n' ' ')
printf '%-16s %10s %12s\n' "" "start (ms)" "memory (KiB)"
printf '%-16s %10s %12s\n' "minimal window" "$mt" "$mm" "vellorin3" "$pt" "$pm"
awk -v a="$pt" -v b="$mt" -v c="$pm" -v d="$mm" \
  'BEGIN {printf "ratio            %10.3f %12.3f\n", a/b, c/d}'
echo "GL driver loaded by vellorin3: ${gl}(0 = never), runs: $runs each, interleaved"
