# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # wait_limit and deadline are the caller's
# Waits shared by the tests that drive the program with xdotool; sourced. The caller sets
# wait_limit (seconds one wait may take), deadline (the SECONDS by which every wait ends) and
# defines fail MESSAGE, which reports and exits.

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
# windows: how many of the program's windows are shown (its context menu is one).
windows() {
  xdotool search --onlyvisible --class vellorin3 2>/dev/null | wc -l
}
more_windows_than() {
  [ "$(windows)" -gt "$1" ]
}
no_more_windows_than() {
  [ "$(windows)" -le "$1" ]
}
# context_menu PRESS KEY: opens the focused field's context menu with the Menu key, pressed
# through the command PRESS, then presses KEY in it and waits for the menu to close.
context_menu() {
  local before
  before=$(windows)
  "$1" Menu
  wait_for "saw the context menu" more_windows_than "$before"
  "$1" "$2"
  wait_for "saw the context menu close" no_more_windows_than "$before"
}
