#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Web page-load benchmark: the web edition (build-web/site/) beside the plain page with the same
# controls (bench/minimal-page/), both served gzip-compressed on 127.0.0.1, in the same run:
# Lighthouse's mobile and desktop presets (RUNS runs of each page in each, default 3; its four
# scores, first and largest paint), and a slow phone emulated through Chromium's DevTools
# protocol (360 × 640, touch, CPU 6× slower, 400 ms latency, 400 kbit/s; LOADS cold loads of each
# page, default 5: first paint, largest paint, load event, the program ready, the bytes it took);
# prints the medians and their ratios to the plain page's (bench/page_load_web.py).
# Lighthouse comes from npm, at a version that runs on Debian's node (13 needs a newer one),
# installed once into a cache outside the clone; it runs Debian's Chromium, headless.
# Usage: bench/page-load-web.sh [RUNS [LOADS]]   (after scripts/build-web.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-web/site/index.html ]; then
  echo "page-load-web: no site in build-web/site/: run scripts/build-web.sh first" >&2
  exit 1
fi
# npm, to fetch Lighthouse (Chromium, its driver and Selenium come with scripts/build-web.sh).
. scripts/packages.sh
command -v npm >/dev/null || install_missing npm
lighthouse_version=12.2.3
cache=${XDG_CACHE_HOME:-$HOME/.cache}/vellorin3/lighthouse
lighthouse=$cache/node_modules/lighthouse/cli/index.js
if [ ! -f "$lighthouse" ] ||
  [ "$(node -p "require('$cache/node_modules/lighthouse/package.json').version")" != \
    "$lighthouse_version" ]; then
  mkdir -p "$cache"
  npm install --prefix "$cache" --no-audit --no-fund --loglevel=error \
    "lighthouse@$lighthouse_version" >&2
fi
# Debian's Python, which has the Selenium bindings (python3-selenium).
exec /usr/bin/python3 bench/page_load_web.py --site build-web/site --minimal bench/minimal-page \
  --lighthouse "$lighthouse" --runs "${1:-3}" --loads "${2:-5}"
