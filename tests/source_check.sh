#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the source tree: every source file carries the licence's SPDX line, and every C++
# file is laid out as .clang-format says.
# Usage: tests/source_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
sources() {
  find . \( -path ./.git -o -path './build*' \) -prune -o -type f \( "$@" \) -print
}
missing=$(sources -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' \
  -o -name CMakeLists.txt -o -path ./.ci/run -o -name '*.cmake' |
  xargs grep -L 'SPDX-License-Identifier: GPL-3.0-or-later' || true)
if [ -n "$missing" ]; then
  echo "source files without the SPDX licence line:"
  echo "$missing"
  exit 1
fi
if ! sources -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror 2>"${TMPDIR:-/tmp}/format.$$"; then
  head -40 "${TMPDIR:-/tmp}/format.$$"
  rm -f "${TMPDIR:-/tmp}/format.$$"
  echo "not laid out as .clang-format says: run clang-format -i on the files above"
  exit 1
fi
rm -f "${TMPDIR:-/tmp}/format.$$"
echo "source check: every source file names its licence and follows .clang-format"
