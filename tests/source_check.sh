#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the source tree: every source file carries the licence's SPDX line.
# Usage: tests/source_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=$(find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name CMakeLists.txt \
     -o -path ./.ci/run \) -print |
  xargs grep -L 'SPDX-License-Identifier: GPL-3.0-or-later' || true)
if [ -n "$missing" ]; then
  echo "source files without the SPDX licence line:"
  echo "$missing"
  exit 1
fi
echo "source check: every source file names its licence"
