#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as the tests run the program: inside a D-Bus session of its own, with a
# private home and runtime directory and, with --display, a private X server; for at most
# SECONDS. Whatever the command leaves running is stopped: its whole process group, and any
# process that carries this run's mark in its environment (a daemon that detached itself).
# Usage: scripts/sandbox.sh [--display] SECONDS COMMAND [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --inner ]; then
  # Inside the private session: the X server, then the command.
  shift
  if [ "$1" = 1 ]; then
    . "$here/xvfb.sh"
    start_xvfb "$VELLORIN_SANDBOX"
  fi
  shift
  "$@"
  exit $?
fi

display=0
if [ "${1:-}" = --display ]; then display=1; shift; fi
seconds=$1
shift

work=$(mktemp -d "${TMPDIR:-/tmp}/vellorin-sandbox.XXXXXX")
mkdir -m 700 "$work/runtime" "$work/home"
# Nothing of the host's session reaches the command: no bus, no display, no settings daemon.
unset DBUS_SESSION_BUS_ADDRESS DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE AT_SPI_BUS_ADDRESS \
  DISPLAY WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER XDG_CONFIG_HOME XDG_CACHE_HOME \
  XDG_DATA_HOME XDG_STATE_HOME XDG_SESSION_TYPE QT_QPA_PLATFORMTHEME
export VELLORIN_SANDBOX=$work HOME=$work/home XDG_RUNTIME_DIR=$work/runtime \
  GSETTINGS_BACKEND=memory

stop_all() {
  local pid
  kill -TERM -- "-$leader" 2>/dev/null || true
  for _ in $(seq 20); do kill -0 -- "-$leader" 2>/dev/null || break; sleep 0.1; done
  kill -KILL -- "-$leader" 2>/dev/null || true
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$pid" = $$ ] && continue
    if grep -qzx "VELLORIN_SANDBOX=$work" "/proc/$pid/environ" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
}

# timeout leads a process group of its own: everything the command starts belongs to it.
timeout --kill-after=5 "$seconds" \
  dbus-run-session -- "$here/sandbox.sh" --inner "$display" "$@" </dev/null &
leader=$!
trap 'stop_all; exit 1' INT TERM
status=0
wait "$leader" || status=$?
stop_all
if [ "$status" = 124 ] || [ "$status" = 137 ]; then
  echo "sandbox: stopped after $seconds s: $*" >&2
fi
exit "$status"
