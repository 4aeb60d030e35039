#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the Windows edition for 64-bit Windows with MinGW-w64 into build-windows/: the
# engine and the number routines with their tests, the window (win32/vellorin3.exe), its
# installer (vellorin3-<version>-setup.exe) and the start-up benchmark's programs; the tests run
# under Wine: ctest --test-dir build-windows. Installs what is missing first. What the programs
# link with is built from Debian's own sources once per machine, into the cache that every clone
# shares (scripts/cache.sh): GMP and MPFR as static libraries (apt-get source gmp mpfr4), and
# GoogleTest (libgtest-dev's /usr/src/googletest); a later run, from this clone or another,
# builds them again only when those sources or the compiler change (scripts/crossbuild.sh). From
# the native build (build/) it takes the icon exporter, which draws the window's icon with Qt,
# and the case file that the Windows one must match byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/crossbuild.sh
host=x86_64-w64-mingw32

# The cross compilers (-posix: GoogleTest needs std::thread and std::mutex), 64-bit Wine to run
# the programs, NSIS for the installer, and what apt-get source and the builds of GMP, MPFR and
# GoogleTest need. Never wine32: these machines run no 32-bit code, and with wine32 installed
# Wine runs no 64-bit program either.
packages=(
  g++-mingw-w64-x86-64-posix wine wine64 nsis
  dpkg-dev autoconf automake libtool m4 texinfo make cmake libgtest-dev
)
install_missing "${packages[@]}"
took "packages"

ensure_source_entries
compiler=$(version g++-mingw-w64-x86-64-posix)

build=$(dpkg-architecture -qDEB_BUILD_GNU_TYPE)
# An explicit --host makes a GMP for any x86-64, not one tuned to this machine's processor.
gmp_options=(--build="$build" --host="$host" CC="$host-gcc-posix" --prefix="$deps" --disable-shared)
build_gmp() {
  local src
  src=$(fetch gmp)
  # Debian's patches change configure.ac and the Makefiles (the manual is left out).
  (
    cd "$src"
    quietly "$work/gmp-autoreconf.log" autoreconf -fi
    quietly "$work/gmp-configure.log" ./configure "${gmp_options[@]}"
    quietly "$work/gmp-make.log" make -j$jobs
    quietly "$work/gmp-install.log" make install
  )
  # k8 is GMP's name for the first x86-64: code that runs on every one.
  if ! grep -q '__GMP_CFLAGS.*-march=k8 *"' "$deps/include/gmp.h"; then
    echo "build-windows: GMP is not built for any x86-64: $(grep __GMP_CFLAGS "$deps/include/gmp.h")" >&2
    return 1
  fi
}

# Single-threaded: no thread-local storage, which MinGW-w64 only emulates, at half the speed.
mpfr_options=(--build="$build" --host="$host" CC="$host-gcc-posix" --prefix="$deps" --disable-shared
  --with-gmp="$deps" --disable-thread-safe)
build_mpfr() {
  local src
  src=$(fetch mpfr4)
  # The library and its headers only: no manual, no tests.
  (
    cd "$src"
    quietly "$work/mpfr-configure.log" ./configure "${mpfr_options[@]}"
    quietly "$work/mpfr-make.log" make -C src -j$jobs
    quietly "$work/mpfr-install.log" make -C src install
  )
}

gtest_options=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/$host.cmake" -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF)
build_gtest() {
  rm -rf "${work:?}/googletest"
  quietly "$work/googletest-configure.log" \
    cmake -S /usr/src/googletest -B "$work/googletest" "${gtest_options[@]}"
  quietly "$work/googletest-build.log" cmake --build "$work/googletest" -j$jobs
  quietly "$work/googletest-install.log" cmake --install "$work/googletest"
}

mkdir -p "$deps" "$work"
cache_lock "$deps"
gmp_key="$(source_version gmp) ${gmp_options[*]} $compiler"
built gmp "$gmp_key" build_gmp
built mpfr "$(source_version mpfr4) ${mpfr_options[*]} $gmp_key" build_mpfr
built googletest "$(version libgtest-dev) ${gtest_options[*]} $compiler" build_gtest
cache_unlock

project_options=(-DCMAKE_TOOLCHAIN_FILE="cmake/$host.cmake" -DVELLORIN_WINDOWS_DEPS="$deps"
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIN_BUILD_UI=OFF -DVELLORIN_BUILD_BENCH=ON)
native_tools
project_options+=(-DVELLORIN_BUILD_UI=ON
  -DVELLORIN_ICON_EXPORT="$PWD/build/resources/vellorin3_icon_export"
  -DVELLORIN_REFERENCE_CASES="$PWD/build/tests/engine_cases")
cmake -S . -B "$out" --no-warn-unused-cli "${project_options[@]}" >/dev/null
cmake --build "$out" -j$jobs
took "project"
