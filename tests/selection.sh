# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The X selections (primary, clipboard) as the tests fill and read them; sourced. The caller
# defines fail MESSAGE, which reports and exits; selection_wait (seconds, default 60) bounds each
# wait.
#
# xclip sets a selection from a background process that takes ownership only after xclip itself
# has returned: a paste made at once may find the old owner or none. offer waits until the new
# text is served.

# selection SELECTION: what the selection reads now, or nothing.
selection() {
  timeout 20 xclip -o -selection "$1" 2>/dev/null || true
}
# serves SELECTION FILE: whether the selection now reads exactly as FILE.
serves() {
  selection "$1" | cmp -s - "$2"
}
# offer_file SELECTION FILE: makes FILE's content the selection, and waits until it is served.
offer_file() {
  local until=$((SECONDS + ${selection_wait:-60}))
  xclip -selection "$1" -t UTF8_STRING -i "$2"
  until serves "$1" "$2"; do
    [ "$SECONDS" -lt "$until" ] || fail "the $1 selection never held what was put into it"
    sleep 0.1
  done
}
# offer SELECTION TEXT: the same for a text.
offer() {
  printf %s "$2" >"$VELLORIN_SANDBOX/offered.txt"
  offer_file "$1" "$VELLORIN_SANDBOX/offered.txt"
}
# wait_selection SELECTION TEXT: waits until the selection reads TEXT (a program took it over
# with that text, say on Ctrl+C).
wait_selection() {
  local until=$((SECONDS + ${selection_wait:-60})) now
  until now=$(selection "$1") && [ "$now" = "$2" ]; do
    [ "$SECONDS" -lt "$until" ] || fail "the $1 selection reads '${now:0:80}', expected '${2:0:80}'"
    sleep 0.2
  done
}
# stop_offering: ends the background xclip processes that serve what was offered.
stop_offering() {
  pkill -f "^xclip -selection [a-z]* -t UTF8_STRING -i $VELLORIN_SANDBOX/" 2>/dev/null || true
}
