#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the number rules alone without Qt, the
# same cross-built for arm64 under qemu, for 32-bit and 64-bit Windows under Wine and for
# WebAssembly under node (each with a case file compared byte for byte with this machine's) with
# the web page in headless Chromium, the fuzz targets for a short while, the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the suite as shipped.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/build.sh

cmake -S . -B build-noui -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIN_BUILD_UI=OFF \
  -DVELLORIN_BUILD_BENCH=OFF >/dev/null
cmake --build build-noui -j"$(nproc)"
ctest --test-dir build-noui --output-on-failure -j"$(nproc)"

cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIN_BUILD_UI=OFF -DVELLORIN_BUILD_BENCH=OFF \
  -DVELLORIN_REFERENCE_CASES="$PWD/build/tests/engine_cases" >/dev/null
cmake --build build-arm64 -j"$(nproc)"
ctest --test-dir build-arm64 --output-on-failure -j"$(nproc)"

scripts/build-windows.sh
ctest --test-dir build-windows-x86 --output-on-failure -j2
ctest --test-dir build-windows --output-on-failure -j2

scripts/build-web.sh
ctest --test-dir build-web --output-on-failure -j2

scripts/fuzz.sh "${VELLORIN_FUZZ_SECONDS:-15}"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELLORIN_SANITIZE=address,undefined \
  -DVELLORIN_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

ctest --test-dir build --output-on-failure -j"$(nproc)"
