#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives the real program under an X server as a user would, bare or under the openbox window
# manager: the window is centred, frame included, and has the keyboard from the start; the
# direction is picked with the keyboard, 3, Enter, 4, Enter converts, the result line is read
# back through the clipboard; refused keys and the keypad's decimal key behave; after either
# error box the keyboard is back where it was; the middle button pastes a first line; Qt's own
# command-line options do nothing; the window can be neither resized, nor maximised, nor made
# full-screen.
# Usage: tests/e2e_keyboard.sh PROGRAM bare|openbox
set -euo pipefail
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$(dirname "$0")/../scripts/sandbox.sh" --display 100 "$0" "$@"
fi
program=$1
mode=$2
workdir=$VELLORIN_SANDBOX
fail() {
  echo "e2e ($mode): $*"
  cat "$workdir/app.log"
  exit 1
}
if [ "$mode" = openbox ]; then
  . "$(dirname "$0")/../scripts/xvfb.sh"
  start_openbox
fi

# Options Qt would act on: a mirrored layout, another title, an invisible platform.
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb "$program" -reverse -qwindowtitle Hacked \
  -platform offscreen >"$workdir/app.log" 2>&1 &
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vellorin 3$' | head -1) ||
  fail "no window titled «Vellorin 3»"
# The pointer stays off the window: without a window manager the keyboard must not depend on it.
xdotool mousemove 0 0
sleep 0.5

# The keyboard is the window's without a click, with or without a window manager.
focused=$(xdotool getwindowfocus getwindowname 2>/dev/null || true)
[ "$focused" = "Vellorin 3" ] || fail "the keyboard goes to '$focused', not to the window"

# The outermost window (the frame under a window manager) is centred on the screen.
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
parent_of() { xwininfo -children -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
outer=$window
while [ "$(parent_of "$outer")" != "$root" ]; do outer=$(parent_of "$outer"); done
geometry() { xwininfo -id "$1" | awk -v k="$2" -F: '$1 ~ k {gsub(/ /, "", $2); print $2}'; }
x=$(geometry "$outer" "Absolute upper-left X") y=$(geometry "$outer" "Absolute upper-left Y")
w=$(geometry "$outer" "Width") h=$(geometry "$outer" "Height")
read -r sw sh <<<"$(xwininfo -root | awk -F: '/Width/ {w=$2} /Height/ {h=$2} END {print w, h}')"
if [ "$mode" = openbox ] && [ "$outer" = "$window" ]; then fail "no window manager frame"; fi
dx=$((2 * x + w - sw)) dy=$((2 * y + h - sh))
if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
  fail "the window ${w}x${h}+${x}+${y} is not centred on the ${sw}x${sh} screen"
fi

check() {
  [ "$1" = "$2" ] || fail "result line: '$1', expected '$2'"
}
step() { xdotool key --delay 30 "$@"; sleep 0.1; }
copy_result() { # field A -> field B -> group -> result line; copy it
  step Tab Tab Tab ctrl+a ctrl+c
  timeout 5 xclip -o -selection clipboard
}
step Tab Tab Down      # field A -> field B -> direction group; Down selects item 1
step 3 Return 4 Return # the caret is back in field A after the conversion
check "$(copy_result)" '5,0000 e^ j 53,1301'

# Typed control characters do not reach a number field: Ctrl+V pastes nothing and Ctrl+A selects
# nothing, so field A ends as 17; a letter and a second minus are refused too.
step Tab Tab Tab Escape # result line -> button -> decimals box -> field A; Esc clears
echo -n 999 | timeout 5 xclip -selection clipboard
step 1 ctrl+v ctrl+a 7 x minus Return 2 Return
check "$(copy_result)" '17,1172 e^ j 6,7098'

# The keypad's decimal key types the comma of the Russian locale, where the layout gives ".";
# the "." of the main keyboard stays refused.
step Tab Tab Tab Escape
step 1 KP_Decimal 5 Return 2 period 0 Return
check "$(copy_result)" '20,0562 e^ j 85,7108'

# The middle button pastes the selection's first line: two lines give 12, not a text that is no
# number.
step Tab Tab Tab Escape
printf '12\n34' | timeout 5 xclip -selection primary
xdotool mousemove --window "$window" 100 18 click 2 mousemove 0 0
step Return 0 Return
check "$(copy_result)" '12,0000 e^ j 0,0000'
# Waits for the error box (titled with the program's name), presses OK and waits for it to go.
close_error_box() {
  timeout 20 xdotool search --sync --onlyvisible --name '^vellorin3$' >/dev/null ||
    fail "no error box"
  step Return
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^vellorin3$' >/dev/null || return 0
    sleep 0.1
  done
  fail "the error box stays open"
}

# After an error box the keyboard is back in the field that had it, with or without a window
# manager: field B's overflow (forty 9s), then the decimals box's text that is no number.
step Tab Tab Tab Escape
step 1 Return
xdotool type --delay 5 "$(printf '9%.0s' $(seq 40))"
step Return
close_error_box
step ctrl+BackSpace End $(printf 'BackSpace %.0s' $(seq 40)) 2 Return
check "$(copy_result)" '2,2361 e^ j 63,4349'
step Tab Tab # result line -> button -> decimals box
step ctrl+a BackSpace
close_error_box
step 2 # into the decimals box again: two decimals, converted at once
check "$(copy_result)" '2,24 e^ j 63,43'

# Resized by another program (with no window manager nothing refuses it), the window takes its
# one size back.
xdotool windowsize "$window" 800 600
for _ in $(seq 50); do
  sleep 0.1
  now=$(geometry "$window" Width)x$(geometry "$window" Height)
  [ "$now" = 298x194 ] && break
done
[ "$now" = 298x194 ] || fail "resized to 800x600, the window stays $now"

if [ "$mode" = openbox ]; then
  # The window manager is told that the window has one size, and keeps to it.
  functions=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.*= 0x[0-9a-f]*, \(0x[0-9a-f]*\),.*/\1/p')
  [ $((functions & 0x12)) = 0 ] || fail "Motif functions $functions offer resizing or maximising"
  if xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
    fail "the window manager offers to maximise"
  fi
  for state in fullscreen maximized_vert,maximized_horz; do
    wmctrl -i -r "$window" -b add,$state
    for _ in $(seq 20); do
      sleep 0.1
      now=$(geometry "$outer" "Absolute upper-left X"),$(geometry "$outer" "Absolute upper-left Y")
      now=$now,$(geometry "$window" Width),$(geometry "$window" Height)
      [ "$now" = "$x,$y,298,194" ] || fail "after $state the window is at $now"
    done
  done
fi
echo "ok ($mode)"
