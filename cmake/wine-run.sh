#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program of the Windows cross build under Wine (64-bit), in the Wine prefix PREFIX of
# the build's own: no display, no Wine debug output, and no debugger, so a crash ends the
# program with a failure status instead of waiting in winedbg; nothing reaches the host's menus.
# Usage: cmake/wine-run.sh PREFIX PROGRAM.exe [ARGUMENT...]
#        cmake/wine-run.sh PREFIX --start   makes PREFIX the first time, then keeps a Wine server
#                                           up for it, Wine's own services started, until --stop
#        cmake/wine-run.sh PREFIX --stop    stops that server and every program of PREFIX
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all \
  WINEDLLOVERRIDES='winedbg.exe=d;winemenubuilder.exe=d;mscoree=d;mshtml=d'
unset DISPLAY WAYLAND_DISPLAY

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
