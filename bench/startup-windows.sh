#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark of the Windows edition under Wine: launches the program as the installer
# ships it and a minimal Win32 window with the same controls (bench/MinimalWin32Window.cpp)
# alternately, RUNS times each (default 20), in one warm Wine prefix whose server stays up, on a
# private Xvfb. bench/StartupLauncher.cpp times each from launch to its window being shown and
# reads its working set a second later; this prints the medians, the ratios to the minimal
# window and the programs' sizes. Builds nothing.
# Usage: bench/startup-windows.sh [RUNS]   (after scripts/build-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec scripts/sandbox.sh --display 3600 "$0" "$@"
fi
runs=${1:-20}
build=$PWD/build-windows
program=$build/installer/x64/vellorin3.exe
minimal=$build/bench/minimal_win32_window.exe
launcher=$build/bench/startup_launcher.exe
for file in "$program" "$minimal" "$launcher"; do
  [ -f "$file" ] || { echo "no $file: run scripts/build-windows.sh first"; exit 1; }
done
work=$VELLORIN_SANDBOX
. scripts/wine-prefix.sh
export WINEPREFIX=$work/prefix LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
trap 'wineserver -k 2>/dev/null || true' EXIT
# The prefix as the end-to-end test makes it.
wine_prefix_make "$work/boot.log"

launch() { # launch PROGRAM TITLE: "<ms> <KiB>"
  timeout 120 wine "$launcher" "$(winepath -w "$1")" "$2" | tr -d '\r'
}
median() { # median FILE COLUMN
  cut -d' ' -f"$2" "$1" | sort -n |
    LC_ALL=C awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'
}

for _ in 1 2; do # warm the prefix and the file cache for both
  launch "$minimal" Minimal >/dev/null
  launch "$program" 'Vellorin 3' >/dev/null
done
for _ in $(seq "$runs"); do
  launch "$minimal" Minimal >>"$work/minimal"
  launch "$program" 'Vellorin 3' >>"$work/program"
done

read -r mt mm <<<"$(median "$work/minimal" 1) $(median "$work/minimal" 2)"
read -r pt pm <<<"$(median "$work/program" 1) $(median "$work/program" 2)"
ms=$(($(stat -c %s "$minimal") / 1024))
ps=$(($(stat -c %s "$program") / 1024))
printf '%-16s %10s %18s %10s\n' "" "start (ms)" "working set (KiB)" "size (KiB)"
LC_ALL=C printf '%-16s %10.1f %18.0f %10d\n' "minimal window" "$mt" "$mm" "$ms" \
  "vellorin3" "$pt" "$pm" "$ps"
LC_ALL=C awk -v a="$pt" -v b="$mt" -v c="$pm" -v d="$mm" -v e="$ps" -v f="$ms" \
  'BEGIN {printf "%-16s %10.2f %18.2f %10.2f\n", "ratio", a/b, c/d, e/f}'
echo "runs: $runs each, interleaved, Wine $(wine --version 2>/dev/null)"
