#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long pastes into field A through its context menu, with Qt's AT-SPI bridge on, as under a
# screen reader: 2 000 000 digits are refused whole and the field keeps its text; 200 000 are
# taken whole; after each paste the field answers keys (its menu opens, Backspace deletes). A
# field that took the 2 000 000 digits stayed busy with them for good.
# Usage: tests/long_paste.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The whole run's limit, below ctest's TIMEOUT for this test.
budget=280
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$here/../scripts/sandbox.sh" --display "$budget" "$0" "$@"
fi
program=$1
# How long the field may take to answer: generous, for a busy machine or a sanitizer build.
wait_limit=60
deadline=$((SECONDS + budget - 15))
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

fail() {
  echo "long paste: $*"
  tail -20 "$VELLORIN_SANDBOX/program.log" || true
  exit 1
}
# wait_for WHAT COMMAND...: polls COMMAND until it succeeds, for one wait at most.
wait_for() {
  local what=$1 until=$((SECONDS + wait_limit))
  shift
  if [ "$until" -gt "$deadline" ]; then until=$deadline; fi
  until "$@"; do
    [ "$SECONDS" -lt "$until" ] || fail "never $what (waited up to $wait_limit s)"
    sleep 0.1
  done
}
windows() {
  xdotool search --onlyvisible --class vellorin3 2>/dev/null | wc -l
}
more_windows_than() {
  [ "$(windows)" -gt "$1" ]
}
no_more_windows_than() {
  [ "$(windows)" -le "$1" ]
}
# menu KEY: opens field A's context menu and presses KEY in it.
menu() {
  local before
  before=$(windows)
  xdotool key Menu
  wait_for "saw the context menu" more_windows_than "$before"
  xdotool key "$1"
  wait_for "saw the context menu close" no_more_windows_than "$before"
}
# holds N: whether field A holds N characters, as a screen reader reads them.
holds() {
  [ "$(timeout 30 /usr/bin/python3 "$here/field_length.py" A, 2>/dev/null)" = "$1" ]
}
# paste DIGITS: pastes DIGITS sevens into field A through its menu's "В&ставить".
paste() {
  head -c "$1" /dev/zero | tr '\0' 7 >"$VELLORIN_SANDBOX/digits.txt"
  xclip -selection clipboard -t UTF8_STRING -i "$VELLORIN_SANDBOX/digits.txt"
  menu Cyrillic_es
}

"$program" >"$VELLORIN_SANDBOX/program.log" 2>&1 &
wait_for "saw the window" more_windows_than 0
wait_for "read field A" holds 0

paste 2000000
menu Escape
wait_for "read field A as it was" holds 0

paste 200000
wait_for "read the 200000 digits in field A" holds 200000
xdotool key BackSpace
wait_for "saw Backspace delete a digit" holds 199999
menu Escape
echo "long paste: refused 2000000 digits, took 200000"
