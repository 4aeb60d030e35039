# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that need an X server of their own, or look at its windows.
# start_xvfb DIR: starts a private Xvfb, writing its display number under DIR; sets xvfb_pid and
# exports DISPLAY. The caller stops it (kill "$xvfb_pid"). The server never resets: by default
# it does whenever its last client leaves, and a client that connects during the reset (a window
# manager started just as the screen reader's first connection closed) finds no display.
start_xvfb() {
  local dir=$1
  exec 3>"$dir/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  # Generous waits: a busy machine may take many seconds to start either.
  for _ in $(seq 1200); do [ -s "$dir/display" ] && break; sleep 0.05; done
  if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(cat "$dir/display")"
}

# start_openbox: starts the openbox window manager on $DISPLAY and waits until it manages the
# screen. The caller's process group stops it with the X server.
start_openbox() {
  openbox --sm-disable >"$VELLORIN_SANDBOX/openbox.log" 2>&1 &
  for _ in $(seq 1200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "openbox did not start:" >&2
  cat "$VELLORIN_SANDBOX/openbox.log" >&2
  return 1
}

# window_shown NAME: whether an X window whose name matches NAME is shown now. A search that
# fails on a window that a program destroys meanwhile (BadWindow: a closing box, a passing window
# of Wine) tells nothing, and is made again.
window_shown() {
  local found errors
  for _ in $(seq 20); do
    errors=$(mktemp)
    found=$(xdotool search --onlyvisible --name "$1" 2>"$errors" | head -1) || true
    if ! grep -q 'X Error' "$errors"; then
      rm -f "$errors"
      [ -n "$found" ]
      return
    fi
    rm -f "$errors"
    sleep 0.1
  done
  return 0 # never a clean answer: taken as still shown
}
