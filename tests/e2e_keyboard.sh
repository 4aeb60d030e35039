#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program under an X server as a user would: picks the direction with the
# keyboard, types 3, Enter, 4, Enter, and reads the result line back through the clipboard.
set -euo pipefail
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$(dirname "$0")/../scripts/sandbox.sh" --display 50 "$0" "$@"
fi
program=$1
workdir=$VELLORIN_SANDBOX

LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$workdir/app.log" 2>&1 &
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vellorin 3$' | head -1)
xdotool windowfocus --sync "$window"
sleep 0.3

check() {
  if [ "$1" != "$2" ]; then
    echo "result line: '$1', expected '$2'"
    cat "$workdir/app.log"
    exit 1
  fi
}
step() { xdotool key --delay 30 "$@"; sleep 0.1; }
step Tab Tab Down          # field A -> field B -> direction group; Down selects item 1
step 3 Return 4 Return     # the caret is back in field A after the conversion
step Tab Tab Tab ctrl+a ctrl+c   # field B -> group -> result line; copy it
result=$(timeout 5 xclip -o -selection clipboard)
check "$result" '5,0000 e^ j 53,1301'

# Typed control characters do not reach a number field: Ctrl+V pastes nothing and Ctrl+A selects
# nothing, so field A ends as 17; a letter and a second minus are refused too.
step Tab Tab Tab Escape   # result line -> button -> decimals box -> field A; Esc clears
echo -n 999 | timeout 5 xclip -selection clipboard
step 1 ctrl+v ctrl+a 7 x minus Return 2 Return
step Tab Tab Tab ctrl+a ctrl+c
result=$(timeout 5 xclip -o -selection clipboard)
check "$result" '17,1172 e^ j 6,7098'
echo "ok"
