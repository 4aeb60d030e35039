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
budget=420
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$here/../scripts/sandbox.sh" --display "$budget" "$0" "$@"
fi
program=$1
# How long the field may take to answer: generous, for a busy machine, and longer for a
# sanitizer build, which takes the 2 000 000 characters from the clipboard several times slower
# (a minute was seen to run out beside two CPU hogs).
wait_limit=90 # read by window_waits.sh, as is deadline
# (grep reads all of ldd's output, as in screen_reader.sh.)
if ldd "$program" | grep -E 'lib(a|ub|t)san' >/dev/null; then wait_limit=180; fi
deadline=$((SECONDS + budget - 15))
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

fail() {
  echo "long paste: $*"
  tail -20 "$VELLORIN_SANDBOX/program.log" || true
  exit 1
}
. "$here/window_waits.sh"
. "$here/selection.sh"
press() {
  xdotool key "$@"
}
# holds N: whether field A holds N characters, as a screen reader reads them.
holds() {
  [ "$(timeout 30 /usr/bin/python3 "$here/field_length.py" A, 2>/dev/null)" = "$1" ]
}
# paste DIGITS: pastes DIGITS sevens into field A through its menu's "В&ставить".
paste() {
  head -c "$1" /dev/zero | tr '\0' 7 >"$VELLORIN_SANDBOX/digits.txt"
  offer_file clipboard "$VELLORIN_SANDBOX/digits.txt"
  # The menu's "В&ставить".
  context_menu press Cyrillic_es
}

# The menu's «с» on a key of its own before the program reads the keyboard (see the script).
/usr/bin/python3 "$here/bind_keysyms.py" Cyrillic_es
"$program" >"$VELLORIN_SANDBOX/program.log" 2>&1 &
wait_for "saw the window" more_windows_than 0
wait_for "read field A" holds 0

paste 2000000
context_menu press Escape
wait_for "read field A as it was" holds 0

paste 200000
wait_for "read the 200000 digits in field A" holds 200000
xdotool key BackSpace
wait_for "saw Backspace delete a digit" holds 199999
context_menu press Escape
echo "long paste: refused 2000000 digits, took 200000"
