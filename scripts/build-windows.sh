#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the Windows edition with MinGW-w64, for 32-bit Windows into build-windows-x86/ and
# for 64-bit Windows into build-windows/: each with the engine and the number routines with their
# tests, the window (win32/vellorin3.exe) and the start-up benchmark's programs; the 64-bit build
# also makes the one installer, which carries both programs (vellorin3-<version>-setup.exe). The
# tests run under Wine, the 32-bit build's in 32-bit prefixes: ctest --test-dir build-windows-x86,
# ctest --test-dir build-windows. Installs what is missing first. What the programs link with is
# built from Debian's own sources once per machine and processor, into the cache that every clone
# shares (scripts/cache.sh): GMP and MPFR as static libraries (apt-get source gmp mpfr4), and
# GoogleTest (libgtest-dev's /usr/src/googletest); a later run, from this clone or another,
# builds them again only when those sources or the compiler change (scripts/crossbuild.sh). From
# the native build (build/) it takes the icon exporter, which draws the window's icon with Qt,
# and the case file that the Windows ones must match byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/crossbuild.sh
. scripts/wine32.sh

# The cross compilers for both processors (-posix: GoogleTest needs std::thread and std::mutex),
# Wine for 64-bit and 32-bit programs (wine32 from the i386 architecture: a 64-bit prefix runs
# both, a 32-bit one only 32-bit programs), with the X libraries that Wine's X11 driver loads
# (the 64-bit ones come with the desktop packages; without libxfixes3 a 32-bit program never
# hears that the clipboard changed and pastes what it held before), NSIS for the installer, and
# what apt-get source and the builds of GMP, MPFR and GoogleTest need.
packages=(
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386 nsis
  libxfixes3:i386 libxrender1:i386 libxrandr2:i386 libxi6:i386 libxcursor1:i386
  libxinerama1:i386 libxcomposite1:i386
  dpkg-dev autoconf automake libtool m4 texinfo make cmake libgtest-dev
)
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  sudo_if_needed dpkg --add-architecture i386
fi
install_missing "${packages[@]}"
took "packages"

ensure_source_entries
build=$(dpkg-architecture -qDEB_BUILD_GNU_TYPE)
native_tools

# build_gmp: GMP for $host into $deps. Debian's patches change configure.ac and the Makefiles
# (the manual is left out).
build_gmp() {
  local src
  src=$(fetch gmp)
  (
    cd "$src"
    quietly "$work/gmp-autoreconf.log" autoreconf -fi
    quietly "$work/gmp-configure.log" ./configure "${gmp_options[@]}"
    quietly "$work/gmp-make.log" make -j$jobs
    quietly "$work/gmp-install.log" make install
  )
  if ! grep -q "__GMP_CFLAGS.*$gmp_mark" "$deps/include/gmp.h"; then
    echo "build-windows: GMP for $host is not built as meant ($gmp_mark): $(grep __GMP_CFLAGS "$deps/include/gmp.h")" >&2
    return 1
  fi
}

# build_mpfr: MPFR for $host into $deps, the library and its headers only: no manual, no tests.
build_mpfr() {
  local src
  src=$(fetch mpfr4)
  (
    cd "$src"
    quietly "$work/mpfr-configure.log" ./configure "${mpfr_options[@]}"
    quietly "$work/mpfr-make.log" make -C src -j$jobs
    quietly "$work/mpfr-install.log" make -C src install
  )
}

# build_gtest: GoogleTest for $host into $deps, with the build's toolchain file.
build_gtest() {
  rm -rf "${work:?}/googletest"
  quietly "$work/googletest-configure.log" \
    cmake -S /usr/src/googletest -B "$work/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    "${gtest_options[@]}"
  quietly "$work/googletest-build.log" cmake --build "$work/googletest" -j$jobs
  quietly "$work/googletest-install.log" cmake --install "$work/googletest"
}

# build_for HOST NAME [CMAKE_OPTION...]: the libraries for HOST (cached as NAME-deps), then the
# project into build-NAME/.
build_for() {
  host=$1
  out=$PWD/build-$2
  deps=$(cache_dir "$2-deps")
  work=$out/deps-build
  shift 2
  local compiler flags=() processor=${host%%-*}
  compiler=$(version "g++-mingw-w64-${processor//_/-}-posix")
  case $host in
  x86_64-*)
    # An explicit --host makes a GMP for any x86-64, not one tuned to this machine's processor:
    # k8 is GMP's name for the first x86-64, code that runs on every one.
    gmp_mark='-march=k8 *"'
    ;;
  i686-*)
    # Floating point in SSE2 registers, never on the x87, as in the program
    # (cmake/i686-w64-mingw32.cmake); GMP's code for any i686 otherwise.
    flags=("CFLAGS=-O2 -msse2 -mfpmath=sse")
    gmp_mark='-mfpmath=sse'
    ;;
  esac
  gmp_options=(--build="$build" --host="$host" CC="$host-gcc-posix" "${flags[@]}" --prefix="$deps"
    --disable-shared)
  # Single-threaded: no thread-local storage, which MinGW-w64 only emulates, at half the speed.
  mpfr_options=(--build="$build" --host="$host" CC="$host-gcc-posix" "${flags[@]}" --prefix="$deps"
    --disable-shared --with-gmp="$deps" --disable-thread-safe)
  # The toolchain files are named by their content in the key, not by their path: each clone has
  # its own.
  toolchain=$PWD/cmake/$host.cmake
  gtest_options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF)

  mkdir -p "$deps" "$work"
  cache_lock "$deps"
  local gmp_key gtest_key
  gmp_key="$(source_version gmp) ${gmp_options[*]} $compiler"
  built gmp "$gmp_key" build_gmp
  built mpfr "$(source_version mpfr4) ${mpfr_options[*]} $gmp_key" build_mpfr
  gtest_key="$(version libgtest-dev) ${gtest_options[*]} $(cat "$toolchain" cmake/MinGW-w64.cmake |
    sha256sum | cut -c1-16) $compiler"
  built googletest "$gtest_key" build_gtest
  cache_unlock
  took "$host libraries"

  cmake -S . -B "$out" --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DVELLORIN_WINDOWS_DEPS="$deps" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIN_BUILD_BENCH=ON \
    -DVELLORIN_ICON_EXPORT="$PWD/build/resources/vellorin3_icon_export" \
    -DVELLORIN_REFERENCE_CASES="$PWD/build/tests/engine_cases" "$@" >/dev/null
  cmake --build "$out" -j$jobs
  took "$host project"
}

# The 32-bit program first: the 64-bit build's installer carries it.
build_for i686-w64-mingw32 windows-x86 -DVELLORIN_BUILD_INSTALLER=OFF
build_for x86_64-w64-mingw32 windows \
  -DVELLORIN_WINDOWS_X86_BUILD="$PWD/build-windows-x86"
wine32_runs || wine32_missing
