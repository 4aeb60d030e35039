#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives the real program under an X server as a user would, bare or under the openbox window
# manager: the window is centred, frame included, and has the keyboard from the start; the
# direction is picked with the keyboard, 3, Enter, 4, Enter converts, the result line is read
# back through the clipboard; a count typed or stepped into the decimals box keeps the keyboard
# there; refused keys and the keypad's decimal key behave; after either error box the keyboard
# is back where it was; 5000 pasted nines are an overflow, not a 0; the middle button pastes a
# first line; Qt's own command-line options do nothing; the window can be neither resized, nor
# maximised, nor made full-screen. Every step waits for what it needs (the window, the focus, a
# selection's owner, a field's text), never for a time: the machine may be busy.
# Usage: tests/e2e_keyboard.sh PROGRAM bare|openbox
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The whole run's limit, below ctest's TIMEOUT for this test.
budget=300
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$here/../scripts/sandbox.sh" --display "$budget" "$0" "$@"
fi
program=$1
mode=$2
workdir=$VELLORIN_SANDBOX
wait_limit=60 # read by window_waits.sh, as is deadline
deadline=$((SECONDS + budget - 15))
fail() {
  echo "e2e ($mode): $*"
  cat "$workdir/app.log"
  exit 1
}
. "$here/window_waits.sh"
. "$here/selection.sh"
. "$here/../scripts/xvfb.sh"
if [ "$mode" = openbox ]; then start_openbox; fi

# Options Qt would act on: a mirrored layout, another title, an invisible platform.
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb "$program" -reverse -qwindowtitle Hacked \
  -platform offscreen >"$workdir/app.log" 2>&1 &
program_window() { xdotool search --onlyvisible --name '^Vellorin 3$' 2>/dev/null | head -1; }
shown() { [ -n "$(program_window)" ]; }
wait_for "saw a window titled «Vellorin 3»" shown
window=$(program_window)
# The pointer stays off the window: without a window manager the keyboard must not depend on it.
xdotool mousemove 0 0

# The keyboard is the window's without a click, with or without a window manager.
has_keyboard() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Vellorin 3" ]; }
wait_for "saw the keyboard go to the window" has_keyboard

# The outermost window (the frame under a window manager) is centred on the screen.
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
parent_of() { xwininfo -children -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
geometry() { xwininfo -id "$1" | awk -v k="$2" -F: '$1 ~ k {gsub(/ /, "", $2); print $2}'; }
read -r sw sh <<<"$(xwininfo -root | awk -F: '/Width/ {w=$2} /Height/ {h=$2} END {print w, h}')"
# centred: whether the outermost window is placed, framed under a window manager, and centred;
# sets outer, x, y, w and h.
centred() {
  outer=$window
  while [ "$(parent_of "$outer")" != "$root" ]; do outer=$(parent_of "$outer"); done
  x=$(geometry "$outer" "Absolute upper-left X") y=$(geometry "$outer" "Absolute upper-left Y")
  w=$(geometry "$outer" "Width") h=$(geometry "$outer" "Height")
  if [ "$mode" = openbox ] && [ "$outer" = "$window" ]; then return 1; fi
  local dx=$((2 * x + w - sw)) dy=$((2 * y + h - sh))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
wait_for "saw the window framed and centred on the ${sw}x${sh} screen" centred

step() { xdotool key --delay 30 "$@"; }
# check EXPECTED: copies the result line (from field A: field B, the group, the result line)
# and waits until the clipboard holds EXPECTED; the clipboard first holds a mark of its own, so
# that an earlier result never passes for this one.
check() {
  offer clipboard '(not copied yet)'
  step Tab Tab Tab ctrl+a ctrl+c
  wait_selection clipboard "$1"
}
# field_holds TEXT: waits until the focused number field holds TEXT, read from the selection
# once its whole text is selected; the caret then goes to its end.
field_holds() {
  step End shift+Home
  wait_selection primary "$1"
  step End
}
step Tab Tab Down      # field A -> field B -> direction group; Down selects item 1
step 3 Return 4 Return # the caret is back in field A after the conversion
check '5,0000 e^ j 53,1301'

# A count typed into the decimals box converts at each digit and keeps the keyboard in the box:
# 1 then 0 gives ten decimals, and field A keeps its 3. The arrows of the closed box step on in
# the box the same way.
step Tab Tab Tab # result line -> button -> decimals box -> field A
step shift+Tab ctrl+a 1 0 Tab
check '5,0000000000 e^ j 53,1301023542'
step Tab Tab Tab
field_holds 3
step shift+Tab ctrl+a 4 Up Up Tab # 4, then 3 and 2 from the list
check '5,00 e^ j 53,13'
step Tab Tab Tab
step shift+Tab Down Down Tab
check '5,0000 e^ j 53,1301'
step Tab Tab Tab

# Typed control characters do not reach a number field: Ctrl+V pastes nothing and Ctrl+A selects
# nothing, so field A ends as 17; a letter and a second minus are refused too.
step Escape # field A; Esc clears
offer clipboard 999
step 1 ctrl+v ctrl+a 7 x minus Return 2 Return
check '17,1172 e^ j 6,7098'

# The keypad's decimal key types the comma of the Russian locale, where the layout gives ".";
# the "." of the main keyboard stays refused.
step Tab Tab Tab Escape
step 1 KP_Decimal 5 Return 2 period 0 Return
check '20,0562 e^ j 85,7108'

# The middle button pastes the selection's first line: two lines give 12, not a text that is no
# number.
step Tab Tab Tab Escape
offer primary $'12\n34'
xdotool mousemove --window "$window" 100 18 click 2 mousemove 0 0
field_holds 12
step Return 0 Return
check '12,0000 e^ j 0,0000'
# Waits for the error box (titled with the program's name), presses OK and waits for it to go.
error_box() { window_shown '^vellorin3$'; }
no_error_box() { ! error_box; }
close_error_box() {
  wait_for "saw the error box" error_box
  step Return
  wait_for "saw the error box close" no_error_box
}

# After an error box the keyboard is back in the field that had it, with or without a window
# manager: field B's overflow (forty 9s), then the decimals box's text that is no number.
step Tab Tab Tab Escape
step 1 Return
xdotool type --delay 5 "$(printf '9%.0s' $(seq 40))"
step Return
close_error_box
field_holds "$(printf '9%.0s' $(seq 40))"
step ctrl+BackSpace End $(printf 'BackSpace %.0s' $(seq 40)) 2 Return
check '2,2361 e^ j 63,4349'
step Tab Tab # result line -> button -> decimals box
step ctrl+a BackSpace
close_error_box
step 2 Tab # into the decimals box again: two decimals, converted at once; then field A
check '2,24 e^ j 63,43'

# 5000 nines pasted into field A lie past every range: the overflow's error box, not a 0; the
# field keeps them and the result stays.
step Tab Tab Tab
nines=$(printf '9%.0s' $(seq 5000))
offer clipboard "$nines"
step End shift+Home shift+Insert Return Return
close_error_box
step shift+Tab # field B, where the keyboard came back, -> field A
field_holds "$nines"
check '2,24 e^ j 63,43'

# Resized by another program (with no window manager nothing refuses it), the window takes its
# one size back.
xdotool windowsize "$window" 800 600
own_size() { [ "$(geometry "$window" Width)x$(geometry "$window" Height)" = 298x194 ]; }
wait_for "saw the window take its size back after a resize to 800x600" own_size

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
