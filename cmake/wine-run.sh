#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program of the Windows cross build under Wine, in the Wine prefix PREFIX of the build's
# own, a 64-bit Windows (ARCH win64) or a 32-bit one (win32): no display, no Wine debug output,
# and no debugger, so a crash ends the program with a failure status instead of waiting in
# winedbg; nothing reaches the host's menus. Where this machine runs no 32-bit program, a 32-bit
# prefix's run says so and exits 77 (ctest: skipped).
# Usage: cmake/wine-run.sh ARCH PREFIX PROGRAM.exe [ARGUMENT...]
#        cmake/wine-run.sh ARCH PREFIX --start   makes PREFIX the first time, then keeps a Wine
#                                                server up for it, Wine's own services started,
#                                                until --stop
#        cmake/wine-run.sh ARCH PREFIX --stop    stops that server and every program of PREFIX
set -euo pipefail
arch=$1
prefix=$2
shift 2
export WINEPREFIX=$prefix WINEARCH=$arch WINEDEBUG=-all \
  WINEDLLOVERRIDES='winedbg.exe=d;winemenubuilder.exe=d;mscoree=d;mshtml=d'
unset DISPLAY WAYLAND_DISPLAY
. "$(dirname "$0")/../scripts/wine32.sh"
wine32_or_skip "$arch"

case ${1:-} in
--start)
  mkdir -p "$prefix"
  # A server left by a run that was cut short goes first: only one server per prefix.
  wineserver -k 2>/dev/null || true
  wineserver -w
  # The server and the services outlive this script: none of them may hold its output open.
  log=$prefix.log
  wineserver -p </dev/null >"$log" 2>&1
  wine wineboot.exe --init </dev/null >>"$log" 2>&1
  ;;
--stop)
  wineserver -k 2>/dev/null || true
  wineserver -w
  ;;
*)
  exec wine "$@"
  ;;
esac
