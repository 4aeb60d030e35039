#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Web start-up benchmark: loads the web edition (build-web/site/) and a minimal page with the
# same controls and no WebAssembly (bench/minimal-page/) alternately in headless Chromium, RUNS
# times each (default 15), each served on 127.0.0.1 and every load with a new private profile,
# and prints the median time from navigation until field A takes a key and until the first
# result is shown (3 Enter 4 Enter), the memory (JavaScript heap plus WebAssembly memory), the
# files' size compressed with gzip, and the ratios to the minimal page (bench/startup_web.py).
# Usage: bench/startup-web.sh [RUNS]   (after scripts/build-web.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-web/site/index.html ]; then
  echo "startup-web: no site in build-web/site/: run scripts/build-web.sh first" >&2
  exit 1
fi
# Debian's Python, which has the Selenium bindings (python3-selenium).
exec /usr/bin/python3 bench/startup_web.py --site build-web/site --minimal bench/minimal-page \
  --runs "${1:-15}"
