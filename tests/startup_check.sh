#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under a private Xvfb and strace until its window is mapped, then checks
# that start-up loaded no OpenGL driver or Qt GL integration and wrote no file.
set -euo pipefail
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$(dirname "$0")/../scripts/sandbox.sh" --display 150 "$0" "$@"
fi
program=$1
wait_mapped=$2
work=$VELLORIN_SANDBOX

LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 strace -f -qq -o "$work/trace" -e trace=%file "$program" &
strace_pid=$!
timeout 90 xdotool search --sync --onlyvisible --name '^Vellorin 3$' >/dev/null
app_pid=$(pgrep -P "$strace_pid")
if [ "$("$wait_mapped" --gl "$app_pid")" != 0 ]; then
  echo "start-up loaded an OpenGL driver"
  exit 1
fi
kill "$app_pid"
wait "$strace_pid" || true

# Files opened for writing, created, removed or renamed (devices aside; a call that failed wrote
# nothing).
calls='(mkdir|mkdirat|unlink|unlinkat|rename|renameat|renameat2|rmdir|link|linkat|symlink|symlinkat|truncate|creat)\('
if grep -E "O_WRONLY|O_RDWR|O_CREAT|O_TRUNC| $calls" "$work/trace" |
   grep -vE '"/dev/|"/proc/| = -1 E' >"$work/writes"; then
  echo "start-up wrote to the file system:"
  head -20 "$work/writes"
  exit 1
fi
echo "start-up: no OpenGL driver loaded, no file written"
