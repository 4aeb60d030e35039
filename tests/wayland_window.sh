#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program on Wayland, in a private weston (its X11 back end, on the sandbox's Xvfb), and
# presses the compositor's keys as a user would: Super+Shift+M maximises, Super+Shift+F makes
# full-screen; after each, and after typing into the window, the program still runs, the
# compositor holds its window in the normal state, and the window has its one size again. What
# the window and the compositor tell each other is read from the program's protocol log.
# Usage: tests/wayland_window.sh PROGRAM
set -euo pipefail
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$(dirname "$0")/../scripts/sandbox.sh" --display 240 "$0" "$@"
fi
program=$1
work=$VELLORIN_SANDBOX
log=$work/app.log
# An object as the protocol log names it: its interface and number, NAME@N before libwayland 1.23
# (Debian 12), NAME#N since (Debian 13).
obj='[@#][0-9]*'
fail() {
  echo "wayland window: $*"
  grep -v '^\[' "$log" | tail -20 || true
  echo "--- the program's last window and keyboard events:"
  grep -E "xdg_toplevel|xdg_surface$obj\\.configure|wl_keyboard$obj\\.(enter|leave)" "$log" |
    tail -12 || true
  if kill -0 "$app" 2>/dev/null; then echo "(the program runs)"; else echo "(the program ended)"; fi
  echo "--- weston:"
  tail -15 "$work/weston.log" || true
  exit 1
}

weston --backend=x11-backend.so --use-pixman --no-config --socket=vellorin-weston \
  --width=1024 --height=700 --log="$work/weston.log" >/dev/null 2>&1 &
for _ in $(seq 1200); do [ -S "$XDG_RUNTIME_DIR/vellorin-weston" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/vellorin-weston" ] || { cat "$work/weston.log"; exit 1; }
compositor=$(timeout 60 xdotool search --sync --class weston | head -1)

LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=vellorin-weston \
  WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
app=$!

# The window's size as it last told the compositor, and the size the compositor last asked for
# ("0, 0": the normal state, the window choosing its own).
last_geometry() { grep -o 'set_window_geometry([^)]*)' "$log" | tail -1; }
sizes_asked() { grep -o "xdg_toplevel$obj\\.configure([0-9]*, [0-9]*" "$log" | sed 's/.*(//'; }
last_configure() { sizes_asked | tail -1; }
configures() { sizes_asked | wc -l; }
alive() {
  if ! kill -0 "$app" 2>/dev/null || grep -q 'fatal error' "$log"; then
    fail "the program ended after $1"
  fi
}
for _ in $(seq 600); do [ -n "$(last_geometry)" ] && break; sleep 0.1; done
[ -n "$(last_geometry)" ] || fail "no window"
# The window is active once the compositor gives it the keyboard.
has_keyboard() { grep -q "wl_keyboard$obj\\.enter(" "$log"; }
for _ in $(seq 600); do has_keyboard && break; sleep 0.1; done
has_keyboard || fail "the window never got the keyboard"
size=$(last_geometry)

# Whether the window has the keyboard now: its last keyboard event is an enter.
keyboard_now() {
  local last
  last=$(grep -oE "wl_keyboard$obj\\.(enter|leave)" "$log" | tail -1)
  [[ $last == *enter ]]
}
# The compositor's keys act on the window with the keyboard. On a busy machine the shell's own
# clients, started beside the program, have been seen to take the keyboard from its window for
# good; the compositor's window switcher (Super+Tab) gives it back, as it would to a user.
keyboard_back() {
  local until=$((SECONDS + 30))
  keyboard_now && return
  echo "wayland window: the window lost the keyboard; Super+Tab"
  xdotool windowfocus --sync "$compositor" key --clearmodifiers super+Tab
  until keyboard_now || [ "$SECONDS" -ge "$until" ]; do sleep 0.1; done
}

# press KEY: presses a compositor key and waits for the window to be back as it was. Weston's X11
# back end now and then drops a key that comes just as its window takes the X focus: the key is
# pressed again while the compositor has not answered, every 10 s. Each of these keys toggles a
# state the window leaves at once, so a second press that does arrive changes nothing checked.
press() {
  local before until=$((SECONDS + 90)) again=0
  before=$(configures)
  # Read whole: a grep -q that stops at its first line would end the pipe early, and under
  # pipefail a writer cut off reads as no answer.
  asked() { [ -n "$(sizes_asked | tail -n +$((before + 1)) | grep -v '^0, 0$')" ]; }
  until asked; do
    [ "$SECONDS" -lt "$until" ] || fail "the compositor did not answer $1 with a size of its own"
    if [ "$SECONDS" -ge "$again" ]; then
      keyboard_back
      xdotool windowfocus --sync "$compositor" key --clearmodifiers "$1"
      again=$((SECONDS + 10))
    fi
    sleep 0.1
  done
  # Typing makes the window draw again, so a window in the wrong state shows it to the
  # compositor.
  for _ in $(seq 150); do
    alive "$1"
    xdotool type --delay 20 12
    [ "$(last_configure)" = "0, 0" ] && [ "$(last_geometry)" = "$size" ] && break
    sleep 0.2
  done
  alive "$1"
  [ "$(last_configure)" = "0, 0" ] || fail "after $1 the compositor keeps the window at $(last_configure)"
  [ "$(last_geometry)" = "$size" ] || fail "after $1 the window is $(last_geometry), not $size"
}
press super+shift+m
press super+shift+f
press super+shift+m
kill "$app"
echo "wayland window: ok"
