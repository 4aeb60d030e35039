#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program on Windows 7's road: vellorin3_win7, the program built so that every
# function of a later Windows is missing to it (win32/SystemFunction.h), takes the system's
# density from the screen, GetSystemMetrics and AdjustWindowRectEx. In a prefix set to Windows 7
# at a system density of 96, 120 and 144 dpi (Wine's LogPixels), its window must lay out exactly
# as the program's own (the per-monitor functions, which Wine has) does at the same density: the
# same client size, window size and every control's rectangle, read by the probe. At each, it
# then takes the keyboard road: 3 Enter 4 Enter, Esc, and an error box that gives the keyboard
# back when it closes; at 96 dpi it is also told of a new density of its monitor, as from 8.1 on.
# Usage: tests/windows7_path.sh PROGRAM.exe PROGRAM_WIN7.exe PROBE.exe
#        VELLORIN_WINEARCH=win32: in a 32-bit prefix.
set -euo pipefail
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$(dirname "$0")/../scripts/sandbox.sh" --display 600 "$0" "$@"
fi
per_monitor=$1
windows7=$2
probe=$3
if [ -n "${VELLORIN_E2E_TRACE:-}" ]; then set -x; fi
work=$VELLORIN_SANDBOX
. "$(dirname "$0")/../scripts/wine32.sh"
wine32_or_skip "${VELLORIN_WINEARCH:-}"
. "$(dirname "$0")/../scripts/wine-prefix.sh"
. "$(dirname "$0")/wine_window.sh"
title=$(error_box_title "$windows7")

# layout: the window's and every control's geometry, without the window's place on the screen
# (the window is centred, and the work area is the same for both).
layout() {
  wine "$probe" geometry | tr -d '\r' | sed -E 's/^window\t[0-9-]+ [0-9-]+ /window\t/'
}

new_prefix ru ru_RU.UTF-8
wine_prefix_windows win7 || fail "the prefix could not be set to Windows 7"
for dpi in 96 120 144; do
  set_dpi "$dpi"
  program=$per_monitor
  start_program
  expected=$(layout)
  grep -qxF "dpi	$dpi" <<<"$expected" || fail "the per-monitor program is not at $dpi dpi: $expected"
  stop_program

  program=$windows7
  start_program
  got=$(layout)
  if [ "$got" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$got") || true
    fail "at $dpi dpi Windows 7's road lays the window out otherwise (< per monitor, > Windows 7)"
  fi

  # The keyboard road: the direction to the exponential form, 3 Enter 4 Enter; Esc clears; forty
  # 9s overflow single precision: the error box, and after Enter on it the keyboard is back in
  # field B.
  keys Tab Tab Down
  wait_for ItemIndex 1
  wait_for Focus NumEdit1
  keys 3 Return
  wait_for Focus NumEdit2
  keys 4 Return
  wait_for Edit3 '5,0000 e^ j 53,1301'
  wait_for Focus NumEdit1
  keys Escape
  wait_for Edit3 ''
  wait_for NumEdit1 ''
  xdotool type --delay 40 9999999999999999999999999999999999999999
  keys Return 1 Return
  wait_for MessageBox.Title "$title"
  box=$(shown_window 60 "^$title\$")
  xdotool windowfocus --sync "$box" key --delay 40 Return
  wait_for MessageBox.Title '(none)'
  wait_for Focus NumEdit2
  if [ "$dpi" = 96 ]; then
    # Without Windows 10's functions, as on 8.1, the window hears of its monitor's new density
    # from WM_DPICHANGED alone (the probe sends it) and lays itself out again at 144 dpi, as the
    # per-monitor program lays out there (tests/e2e_windows.sh), and back.
    wine "$probe" dpi 144
    wait_for NumEdit1 "36 12 182 32" geometry
    wait_for ComboBox1 "348 180 86 32" geometry
    wine "$probe" dpi 96
    wait_for NumEdit1 "24 8 121 21" geometry
    wait_for ComboBox1 "232 120 57 21" geometry
  fi
  stop_program
  echo "windows7_path: at $dpi dpi the same layout as per monitor ($(grep '^client' <<<"$got" | cut -f2)), the keyboard road walked"
done

stop_wine
prefixes=()
echo "windows7_path: ok"
