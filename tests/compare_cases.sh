#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the case file of this build (under its emulator, when cross-built) and of the reference
# build, and compares the two byte for byte.
# Usage: tests/compare_cases.sh "EMULATOR" CASES REFERENCE_CASES
set -euo pipefail
read -r -a emulator <<<"$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${emulator[@]}" "$2" >"$work/here.txt"
"$3" >"$work/reference.txt"
if ! cmp "$work/here.txt" "$work/reference.txt"; then
  diff "$work/here.txt" "$work/reference.txt" | head -20
  exit 1
fi
echo "cases: $(wc -l <"$work/here.txt") lines identical, sha256 $(sha256sum <"$work/here.txt" | cut -c1-16)"
