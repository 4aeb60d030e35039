# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # transcript, wait_limit and deadline are the caller's
# Orca in a test's private session, speaking into a file, and the waits for what it says;
# sourced by the screen-reader tests. The caller runs inside scripts/sandbox.sh, sets transcript
# (the file Orca speaks into), wait_limit and deadline as tests/window_waits.sh asks, and
# defines fail MESSAGE, which calls orca_report before it exits.
here_orca=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here_orca/../window_waits.sh"

# start_orca: starts Orca with the test's settings, Russian, beside a process named orca of the
# same user (as a user's own screen reader or another test's may be), and waits until it speaks.
# Sets orca_pid; the sandbox stops Orca with the run.
start_orca() {
  : >"$transcript"
  export VELLORIN_TRANSCRIPT=$transcript LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru
  local prefs=$VELLORIN_SANDBOX/orca
  mkdir -p "$prefs" "$VELLORIN_SANDBOX/other"
  cp "$here_orca/user-settings.conf" "$prefs/"
  # Orca's launcher would take the other process for an Orca and refuse to start.
  cp "$(command -v sleep)" "$VELLORIN_SANDBOX/other/orca"
  "$VELLORIN_SANDBOX/other/orca" infinity &
  # Debian's Python, which has the accessibility bindings, runs Orca's launcher blind to any
  # other Orca (start_orca.py).
  PYTHONPATH=$here_orca /usr/bin/python3 "$here_orca/start_orca.py" \
    --user-prefs "$prefs" --debug-file "$VELLORIN_SANDBOX/orca-debug.log" \
    >"$VELLORIN_SANDBOX/orca.log" 2>&1 &
  orca_pid=$!
  hear "Чтение с экрана включено"
}

heard=0      # lines of the transcript already matched
heard_text= # the text heard last, on line $heard
# hear TEXT: waits until Orca has said a line containing TEXT after what was heard so far;
# hear -x LINE: a line that is exactly LINE.
hear() {
  local whole=
  if [ "$1" = -x ]; then whole=-x; shift; fi
  wait_for "heard \"$1\"" heard_next "$1" $whole
  heard_text=$1
}
# hear_in_order TEXT...: waits until Orca has said the first TEXT after what was heard so far,
# then each other TEXT after the one before it: later on the same line or on a later one. Orca
# 48 says on one line what Orca 43 said on two (a radio button's name and its state) and on two
# what 43 said on one (a notification's role and its text), and says a combo box's value between
# its name and its role.
hear_in_order() {
  hear "$1"
  shift
  local text
  for text in "$@"; do
    wait_for "heard \"$text\" after \"$heard_text\"" heard_after "$text"
    heard_text=$text
  done
}
# hear_any TEXT...: waits until Orca has said a line containing one of the TEXTs after what was
# heard so far; heard_text is the one said.
hear_any() {
  wait_for "heard any of \"$*\"" heard_any "$@"
}
heard_any() {
  local text
  for text in "$@"; do
    if heard_next "$text"; then
      heard_text=$text
      return 0
    fi
  done
  return 1
}
heard_after() {
  local line
  line=$(heard_line)
  [[ ${line#*"$heard_text"} == *"$1"* ]] || heard_next "$1"
}
heard_next() {
  local line
  line=$(tail -n +"$((heard + 1))" "$transcript" | grep -nF ${2:-} -- "$1" | head -1 | cut -d: -f1)
  [ -n "$line" ] && heard=$((heard + line))
}
# heard_line: the line last heard.
heard_line() {
  sed -n "${heard}p" "$transcript"
}
# said_since LINE TEXT: how many lines after line LINE of the transcript hold TEXT.
said_since() {
  tail -n +"$(($1 + 1))" "$transcript" | grep -cF -- "$2" || true
}
# old_direction_unsaid LINE: fails unless, after line LINE of the transcript (where the
# direction changed from the first to the second), the fields are read by their new names and
# descriptions only: none of the first direction's.
old_direction_unsaid() {
  local old
  for old in "модуль" "Модуль числа" "угол в градусах" "Угол в градусах"; do
    [ "$(said_since "$1" "$old")" = 0 ] ||
      fail "the old direction's «$old» was said after the direction changed"
  done
}
# heard_whole FILE: whether the line last heard holds the whole text of FILE.
heard_whole() {
  heard_line | awk -v file="$1" 'BEGIN { getline whole < file } index($0, whole) { found = 1 }
    END { exit !found }'
}
# press KEY...: presses keys as a user does, noted in the transcript.
press() {
  echo "## $*" >>"$transcript"
  xdotool key --delay 40 "$@"
}
# orca_report: the transcript, where each of Orca's threads is, and the end of its log; Orca's
# debug log is kept beside the transcript.
orca_report() {
  echo "--- transcript"
  cat "$transcript"
  echo "--- orca, and where each of its threads is"
  kill -USR1 "$orca_pid" 2>/dev/null && sleep 2
  tail -60 "$VELLORIN_SANDBOX/orca.log" || true
  cp "$VELLORIN_SANDBOX/orca-debug.log" "$transcript.orca-debug.log" 2>/dev/null || true
}
