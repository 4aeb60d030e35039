#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each one: first the committed seed corpus,
# then new inputs for the given number of seconds (default 60). Inputs that break a property
# are saved under build-fuzz/ and make the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVELLORIN_FUZZ=ON -DVELLORIN_BUILD_UI=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" >/dev/null

status=0
for target in parse_number parse_integer format_fixed convert; do
  scratch=$(mktemp -d)
  log=build-fuzz/fuzz_$target.log
  if build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="build-fuzz/${target}-" "$scratch" "fuzz/corpus/$target" >"$log" 2>&1; then
    echo "fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log"), no property broken"
  else
    echo "fuzz_$target FAILED:"
    tail -30 "$log"
    status=1
  fi
  rm -rf "$scratch"
done
exit $status
