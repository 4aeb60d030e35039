#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition with Debian's emscripten into build-web/: the engine, the number
# routines and the behaviour compiled to WebAssembly with their tests, which run under node
# (ctest --test-dir build-web), and once web/ is there the page, into build-web/site/ (the static
# files to put on any web server) with its browser test. Installs what is missing first. What
# the programs link with is built from Debian's own sources once per machine, into the cache that
# every clone shares (scripts/cache.sh): MPFR over mini-gmp as static libraries (apt-get source
# mpfr4 gmp), and GoogleTest (libgtest-dev's /usr/src/googletest); a later run, from this clone
# or another, builds them again only when those sources, their options or the compiler change
# (scripts/crossbuild.sh). From the native build (build/) it takes the icon exporter and the case
# file that the one under node must match byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/crossbuild.sh

# emscripten and node to run what it builds (node-acorn: emcc optimises with it), Chromium with
# its driver and Selenium for the browser test and the start-up benchmark, Firefox ESR with a
# WebSocket client for its WebDriver BiDi and WebKitGTK's driver and MiniBrowser (with xclip for
# its clipboard) for the same test in those engines, the Orca screen reader and a private X
# session to hear the page in Chromium and Firefox, the fonts the page is drawn with where there
# is no Tahoma (web/style.css: DejaVu Sans Condensed in Debian 12, Nimbus Sans in 13), and what
# apt-get source and the builds of MPFR and GoogleTest need.
packages=(
  emscripten nodejs node-acorn
  chromium chromium-driver python3-selenium
  firefox-esr python3-websocket webkit2gtk-driver xclip
  orca python3-pyatspi at-spi2-core openbox xvfb xauth xdotool x11-utils dbus-daemon locales
  fonts-dejavu-core fonts-urw-base35
  dpkg-dev autoconf automake libtool m4 texinfo make cmake libgtest-dev
)
install_missing "${packages[@]}"
ensure_locale ru_RU # the screen reader speaks Russian; WebKitGTK's language is the locale's
ensure_locale en_US
took "packages"

ensure_source_entries
# The clang that emscripten compiles with: the one in its configured LLVM_ROOT, under the name
# with the version it adds (Debian's emscripten names one clang-N of its release).
emscripten_clang() {
  local root added
  root=$(em-config LLVM_ROOT)
  added=$(em-config CLANG_ADD_VERSION 2>/dev/null) || added=
  dpkg -S "$root/clang${added:+-$added}" | head -1 | cut -d: -f1
}
compiler="$(version emscripten) $(version "$(emscripten_clang)")"
# Debian's emscripten runs node's acorn from where Debian keeps it.
export NODE_PATH=/usr/share/nodejs

# MPFR over mini-gmp: GMP's small portable subset, compiled into MPFR from GMP's source. It
# builds in a fraction of GMP's time and halves the page's download, at a speed that the page
# never notices (the README has the figures). Not thread-safe: the page has one thread. Its
# temporaries go on the stack up to 1 KiB each, larger ones on the heap (MPFR's default puts up
# to 16 KiB on the stack, and a long number's reading took more than the page's 32 KiB stack).
# Optimised for size, as the program is (cmake/WebAssembly.cmake): it is most of the download.
build=$(dpkg-architecture -qDEB_BUILD_GNU_TYPE)
mpfr_options=(--build="$build" --host=wasm32-unknown-emscripten --prefix="$deps" --disable-shared
  --disable-thread-safe "CFLAGS=-Oz -DMPFR_ALLOCA_MAX=1024")
build_mpfr() {
  local gmp src bits
  gmp=$(fetch gmp)
  src=$(fetch mpfr4)
  (
    cd "$src"
    quietly "$work/mpfr-configure.log" \
      emconfigure ./configure "${mpfr_options[@]}" --with-mini-gmp="$gmp/mini-gmp"
    quietly "$work/mpfr-make.log" emmake make -C src -j$jobs
    quietly "$work/mpfr-install.log" emmake make -C src install
  )
  # mini-gmp is the GMP of this build: its object moves from MPFR's archive into libgmp.a, and
  # its header is installed with a gmp.h that adds what code written for GMP's header uses.
  (
    cd "$work"
    emar x "$deps/lib/libmpfr.a" mini-gmp.o
    emar d "$deps/lib/libmpfr.a" mini-gmp.o
    rm -f "$deps/lib/libgmp.a"
    emar rcs "$deps/lib/libgmp.a" mini-gmp.o
  )
  install -m 644 "$gmp/mini-gmp/mini-gmp.h" "$deps/include/"
  bits=$(sed -n 's/.*-DGMP_NUMB_BITS=\([0-9]*\).*/\1/p' "$src/src/Makefile" | head -1)
  cat >"$deps/include/gmp.h" <<EOF
/* GMP's interface as MPFR over mini-gmp gives it, made by scripts/build-web.sh: mini-gmp's own
   header, the limb width, and the random state MPFR's header declares. */
#ifndef VELLORIN_GMP_H
#define VELLORIN_GMP_H
#define MPFR_USE_MINI_GMP 1
#include "mini-gmp.h"
#define GMP_LIMB_BITS ${bits:?}
#define GMP_NAIL_BITS 0
#define GMP_NUMB_BITS GMP_LIMB_BITS
typedef long int gmp_randstate_t[1];
#endif
EOF
}

# WebAssembly's exceptions as the project's own code has them (cmake/WebAssembly.cmake); one
# thread.
gtest_options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF
  -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions)
build_gtest() {
  rm -rf "${work:?}/googletest"
  quietly "$work/googletest-configure.log" \
    emcmake cmake -S /usr/src/googletest -B "$work/googletest" "${gtest_options[@]}"
  quietly "$work/googletest-build.log" cmake --build "$work/googletest" -j$jobs
  quietly "$work/googletest-install.log" cmake --install "$work/googletest"
}

mkdir -p "$deps" "$work"
cache_lock "$deps"
built mpfr "$(source_version mpfr4) ${mpfr_options[*]} $(source_version gmp) mini-gmp $compiler" \
  build_mpfr
built googletest "$(version libgtest-dev) ${gtest_options[*]} $compiler" build_gtest
cache_unlock

native_tools
project_options=(-DCMAKE_BUILD_TYPE=Release -DVELLORIN_WEB_DEPS="$deps" -DVELLORIN_BUILD_BENCH=OFF
  -DVELLORIN_REFERENCE_CASES="$PWD/build/tests/engine_cases")
# The page once there is one; its icon may come from the native build's exporter.
if [ -f web/CMakeLists.txt ]; then
  project_options+=(-DVELLORIN_BUILD_UI=ON
    -DVELLORIN_ICON_EXPORT="$PWD/build/resources/vellorin3_icon_export")
else
  project_options+=(-DVELLORIN_BUILD_UI=OFF)
fi
emcmake cmake -S . -B "$out" --no-warn-unused-cli "${project_options[@]}" >/dev/null
cmake --build "$out" -j$jobs
took "project"
