# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Drives the Windows program under Wine from outside, for the tests that walk its window
# (tests/e2e_windows.sh, tests/windows7_path.sh); sourced after scripts/wine-prefix.sh, with
# $program, $probe and $work (the sandbox) set. Private prefixes, one per language or density,
# all stopped at the end; the program's state read by the probe, keys typed with xdotool; every
# wait is for a state, never for a time.
prefixes=()
app_pid=

# error_box_title PROGRAM: the title of the program's error boxes: its file name cut at its first
# ".", all but the first character in lower case.
error_box_title() {
  local title rest
  title=$(basename "$1")
  title=${title%%.*}
  rest=${title:1}
  echo "${title:0:1}${rest,,}"
}
stop_wine() {
  local p
  for p in "${prefixes[@]}"; do WINEPREFIX=$p wineserver -k 2>/dev/null || true; done
}
trap stop_wine EXIT

fail() {
  echo "$(basename "$0" .sh) ($WINEPREFIX): $*"
  echo "--- probe:"
  wine "$probe" dump 2>&1 || true
  exit 1
}

# new_prefix NAME LANG: makes a prefix (scripts/wine-prefix.sh) for one language.
new_prefix() {
  export WINEPREFIX=${VELLORIN_WINE_PREFIXES:-$work}/$1 LANG=$2 LC_ALL=$2
  prefixes+=("$WINEPREFIX")
  wine_prefix_make "$work/$1-boot.log" || fail "wineboot failed"
}

# set_dpi N: the prefix's screen density. Wine's desktop reads it when it starts, so the
# prefix's server starts again, and the programs started afterwards see it.
set_dpi() {
  timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null
  wineserver -k
  wineserver -w
  wineserver -p
}

start_program() {
  wine "$program" >"$work/program.log" 2>&1 &
  app_pid=$!
  wait_for Focus NumEdit1
  xwindow=$(shown_window 60 '^Vellorin 3$')
  xdotool windowfocus --sync "$xwindow"
}

stop_program() {
  local until=$((SECONDS + 90))
  xdotool windowfocus --sync "$xwindow" key --delay 40 alt+F4 || true
  while kill -0 "$app_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$until" ] || fail "Alt+F4 did not close the window"
    sleep 0.2
  done
  app_pid=
}

# value KEY: the probe's value for KEY now.
value() {
  { wine "$probe" "${2:-dump}" 2>/dev/null || true; } | tr -d '\r' |
    awk -F'\t' -v k="$1" '$1 == k {print $2}'
}

# wait_for KEY VALUE [COMMAND]: polls the probe until KEY reads VALUE (at most 90 s: each
# reading starts a Wine process, slow on a busy machine).
wait_for() {
  local now= until=$((SECONDS + 90))
  while :; do
    now=$(value "$1" "${3:-dump}")
    [ "$now" = "$2" ] && return 0
    [ "$SECONDS" -lt "$until" ] || fail "$1 is '${now:0:80}', expected '${2:0:80}'"
    sleep 0.3
  done
}

keys() { xdotool key --delay 40 "$@"; }
