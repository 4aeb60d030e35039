#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives the Windows program under Wine as a user would: on a private X server, in private Wine
# prefixes, typed into with xdotool, its state read from outside by the probe (texts, focus,
# error boxes, MSAA names, geometry). The Russian prefix walks the main road, the keystroke
# filter, the decimals box (a count typed or stepped into it keeps the keyboard there) and both
# error boxes (5000 pasted nines among them), the longest paste and text set from outside
# (WM_SETTEXT, the MSAA value), then runs again at 200 %; an English prefix checks the decimal
# point. Screenshots of the window at 100 % and 200 % are left in WORKDIR.
# Every step waits for what it needs (the probe's reading, a window, a selection's owner),
# never for a time: the machine may be busy.
# Usage: tests/e2e_windows.sh PROGRAM.exe PROBE.exe WORKDIR VERSION DESCRIPTION
#        VELLORIN_WINE_PREFIXES: the folder of the prefixes (default: the sandbox); the installer's
#        test names the one it installed the program in. VELLORIN_WINEARCH=win32: 32-bit
#        prefixes (the 32-bit program); where this machine runs no 32-bit program, the test
#        says so and exits 77 (ctest: skipped).
set -euo pipefail
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$(dirname "$0")/../scripts/sandbox.sh" --display 600 "$0" "$@"
fi
program=$1
probe=$2
out=$3
version=$4
description=$5
if [ -n "${VELLORIN_E2E_TRACE:-}" ]; then set -x; fi
work=$VELLORIN_SANDBOX
. "$(dirname "$0")/../scripts/wine32.sh"
wine32_or_skip "${VELLORIN_WINEARCH:-}"
. "$(dirname "$0")/../scripts/wine-prefix.sh"
. "$(dirname "$0")/selection.sh"
. "$(dirname "$0")/wine_window.sh"
title=$(error_box_title "$program")

# place CONTROL: "x y width height" of a control on the screen. Wine draws the frame: the client
# area sits at the bottom of the window, within the border.
place() {
  local geometry cx cy cw ch fx fy fw fh border
  geometry=$(wine "$probe" geometry | tr -d '\r' | tr '\t' ' ')
  read -r _ cx cy cw ch <<<"$(grep "^$1 " <<<"$geometry")"
  read -r _ _ _ client_width client_height <<<"$(grep '^client ' <<<"$geometry")"
  read -r _ fx fy fw fh <<<"$(grep '^window ' <<<"$geometry")"
  border=$(((fw - client_width) / 2))
  echo "$((fx + border + cx)) $((fy + fh - border - client_height + cy)) $cw $ch"
}
# click CONTROL: a mouse click in the middle of a control.
click() {
  local x y w h
  read -r x y w h <<<"$(place "$1")"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
# ink_per_letter LABEL LETTERS: how dark a label is drawn on the screen, per letter: the sum over
# its pixels of how much darker than the background (its lightest pixel) each is.
ink_per_letter() {
  local x y w h shot=$work/ink.png
  read -r x y w h <<<"$(place "$1")"
  import -window root "$shot"
  convert "$shot" -crop "${w}x${h}+${x}+${y}" -colorspace Gray \
    -format "%[fx:(maxima - mean) * w * h / $2]" info:
}
# check_bold SCALE: «Результаты перевода» (18 letters) is drawn bold, its ink per letter well above
# that of the regular «Количество знаков после запятой» (28), at the window's scale now.
check_bold() {
  local bold regular
  bold=$(ink_per_letter Label3 18)
  regular=$(ink_per_letter Label4 28)
  echo "e2e_windows: ink per letter at $1: bold label $bold, regular $regular"
  awk -v b="$bold" -v r="$regular" 'BEGIN {exit !(b > 1.3 * r)}' ||
    fail "the bold label is not bold at $1: ink per letter $bold, regular $regular"
}
type_text() { xdotool type --delay 40 "$1"; }

# --- Russian: the window, the main road, the filter, the decimals box, the error boxes.
new_prefix ru ru_RU.UTF-8
set_dpi 96
start_program
state=$(wine "$probe" dump | tr -d '\r')
for expected in "NumEdit1	" "NumEdit2	" "Edit3	" "ComboBox1	4" "ItemIndex	0" \
  "Image1.visible	1" "Image2.visible	0" "Label3	Результаты перевода" \
  "Label4	Количество знаков после запятой" "RadioGroup1	Направление перевода" \
  "RadioGroup1.Item0	с показательной в алгебраическую" "Button1	Перевести"; do
  grep -qxF "$expected" <<<"$state" || fail "at start: no line '$expected'"
done

geometry=$(wine "$probe" geometry | tr -d '\r')
for expected in "dpi	96" "client	0 0 298 194" "NumEdit1	24 8 121 21" "NumEdit2	24 32 121 21" \
  "Edit3	8 160 201 24" "Button1	216 160 75 25" "ComboBox1	232 120 57 21" \
  "RadioGroup1	8 56 281 57" "Image1	152 8 137 44" "Label1	10 10 8 16" "Label3	72 140 140 16"; do
  grep -qxF "$expected" <<<"$geometry" || fail "geometry: no line '$expected'"
done
# Centred on the work area; a caption and a minimise box, no maximise box, no sizing border.
read -r _ wx wy ww wh <<<"$(grep '^window' <<<"$geometry" | tr '\t' ' ')"
read -r _ ax ay aw ah <<<"$(grep '^work' <<<"$geometry" | tr '\t' ' ')"
dx=$((2 * (wx - ax) + ww - aw)) dy=$((2 * (wy - ay) + wh - ah))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "window $ww x $wh + $wx + $wy not centred"
style=$(grep '^style' <<<"$geometry" | cut -f2)
[ $((style & 0x00C00000)) -ne 0 ] && [ $((style & 0x00020000)) -ne 0 ] &&
  [ $((style & 0x00010000)) -eq 0 ] && [ $((style & 0x00040000)) -eq 0 ] ||
  fail "window style $style"

# The version record: the project's version and description, in Russian.
record=$(wine "$probe" version "$(winepath -w "$program")" | tr -d '\r')
IFS=. read -r major minor _ <<<"$version"
for expected in "FileVersion.fixed	$version" "Translation	1049 1200" "FileVersion	$version" \
  "FileDescription	$description" "ProductVersion	$major.$minor" "ProductName	Vellorin 3"; do
  grep -qxF "$expected" <<<"$record" || fail "version record: no line '$expected'"
done

# Tab and Shift+Tab follow the creation order: the direction, the result, the button, the
# decimals, field A, field B.
for expected in NumEdit2 RadioGroup1.Item0 Edit3 Button1 ComboBox1 NumEdit1; do
  keys Tab
  wait_for Focus "$expected"
done
keys shift+Tab
wait_for Focus ComboBox1
keys Tab
wait_for Focus NumEdit1

# Screen-reader names, by direction.
names() { wine "$probe" names | tr -d '\r'; }
check_names() {
  local list expected
  list=$(names)
  for expected in "$@"; do
    grep -qxF "$expected" <<<"$list" || fail "MSAA: no line '$expected'"
  done
}
check_names "NumEdit1.name	A, модуль" "NumEdit2.name	B, угол в градусах" \
  "NumEdit1.description	Модуль числа в показательной форме" \
  "Edit3.name	Результаты перевода" \
  "Edit3.description	Число в другой форме записи; Ctrl+C копирует его" \
  "Button1.name	Перевести" "Button1.description	Перевести число в другую форму записи" \
  "ComboBox1.name	Количество знаков после запятой" "RadioGroup1.name	Направление перевода" \
  "Image1.name	Формула: A умножить на e в степени jB равно альфа плюс j бета" \
  "Image1.role	40"

# Direction 1 by the arrow key: the other picture, the fields renamed, the keyboard to field A.
keys Tab Tab Down
wait_for ItemIndex 1
wait_for Focus NumEdit1
wait_for Image2.visible 1
wait_for Image1.visible 0
check_names "NumEdit1.name	A, действительная часть" "NumEdit2.name	B, мнимая часть" \
  "NumEdit2.description	Мнимая часть; Enter переводит в показательную форму"

# The main road: 3 Enter 4 Enter.
keys 3 Return
wait_for Focus NumEdit2
keys 4 Return
wait_for Edit3 '5,0000 e^ j 53,1301'
wait_for Focus NumEdit1
import -window root "$work/shot-1x.png"
read -r _ wx wy ww wh <<<"$(wine "$probe" geometry | tr -d '\r' | grep '^window' | tr '\t' ' ')"
convert "$work/shot-1x.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$out/screenshot-windows.png"

# A change of the monitor's density lays the window out again; back again.
wine "$probe" dpi 192
wait_for NumEdit1 "48 16 242 42" geometry
wait_for client "0 0 596 388" geometry
wine "$probe" dpi 144
wait_for NumEdit1 "36 12 182 32" geometry
wait_for ComboBox1 "348 180 86 32" geometry
import -window root "$work/shot-150.png"
read -r _ wx wy ww wh <<<"$(wine "$probe" geometry | tr -d '\r' | grep '^window' | tr '\t' ' ')"
convert "$work/shot-150.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$out/window-150.png"
check_bold 150%
wine "$probe" dpi 96
wait_for NumEdit1 "24 8 121 21" geometry
wait_for ComboBox1 "232 120 57 21" geometry
check_bold 100%

# Esc clears both fields and the result.
keys Escape
wait_for Edit3 ''
wait_for NumEdit1 ''
wait_for NumEdit2 ''
wait_for Focus NumEdit1

# Direction 0, 2 and 30, Enter on the focused button; then the mouse on the button.
keys Tab Tab Up
wait_for ItemIndex 0
wait_for Focus NumEdit1
keys 2 Tab 3 0 Tab Tab Tab
wait_for Focus Button1
keys Return
wait_for Edit3 '1,7321 +j 1,0000'
wait_for Focus NumEdit1
keys Escape 2 Tab 3 0
wait_for NumEdit2 30
click Button1
wait_for Edit3 '1,7321 +j 1,0000'
wait_for Focus NumEdit1
xdotool windowfocus --sync "$xwindow"
# A click on the selected direction raises nothing (the keyboard stays on the item); a click on
# the other one switches and gives the keyboard to field A.
click RadioGroup1.Item0
wait_for Focus RadioGroup1.Item0
click RadioGroup1.Item1
wait_for ItemIndex 1
wait_for Focus NumEdit1
wait_for Image2.visible 1
keys shift+Tab shift+Tab shift+Tab shift+Tab
wait_for Focus RadioGroup1.Item1
click RadioGroup1.Item0
wait_for ItemIndex 0
wait_for Focus NumEdit1
# Esc outside the number fields does nothing; the result line is selected on Tab and Ctrl+C
# copies it.
keys shift+Tab shift+Tab Escape
wait_for Focus Button1
[ "$(value Edit3)" = '1,7321 +j 1,0000' ] || fail "Esc on the button changed the result"
offer clipboard '(not copied yet)'
keys shift+Tab ctrl+c
wait_for Focus Edit3
wait_selection clipboard '1,7321 +j 1,0000'
keys Tab Tab Tab
wait_for Focus NumEdit1

# The decimals box: a count stepped to with the arrow keys of the closed box converts with that
# count (the combo box copies the item into its text only after telling the window), and so
# does a typed count; either way the keyboard stays in the box, so that a count of two digits,
# 1 then 0, is typed whole and field A keeps its 2.
keys shift+Tab
wait_for Focus ComboBox1
keys Up
wait_for Edit3 '1,732 +j 1,000'
wait_for ComboBox1 3
wait_for Focus ComboBox1
keys Up
wait_for Edit3 '1,73 +j 1,00'
wait_for ComboBox1 2
wait_for Focus ComboBox1
keys ctrl+a 1 0
wait_for Edit3 '1,7320508076 +j 1,0000000000'
wait_for ComboBox1 10
wait_for Focus ComboBox1
wait_for NumEdit1 2
keys ctrl+a 6
wait_for Edit3 '1,732051 +j 1,000000'
wait_for Focus ComboBox1

# Error box 1: a decimals count that is not an integer; the result stays, and after OK the
# keyboard is back in the decimals box.
keys Tab shift+Tab x
wait_for MessageBox.Title "$title"
[ "$(value MessageBox.Text)" = '"x" — не целое число.' ] ||
  fail "error box text: '$(value MessageBox.Text)'"
[ "$(value Edit3)" = '1,732051 +j 1,000000' ] || fail "the result changed under the error box"
box=$(shown_window 60 "^$title\$")
xdotool windowfocus --sync "$box" key --delay 40 Return
wait_for MessageBox.Title '(none)'
wait_for Focus ComboBox1
keys ctrl+a 4
wait_for Edit3 '1,7321 +j 1,0000'

# A count of any length is taken whole, however narrow the box: one past the largest integer,
# pasted, is refused with the error box and stays; typing goes on past the box's width, each
# digit into the box; the largest integer converts (the fixed format then shows 18 decimals).
offer clipboard 2147483648
keys ctrl+a shift+Insert
for count in 2147483648 21474836480 214748364800; do
  wait_for MessageBox.Text "\"$count\" — не целое число."
  wait_for ComboBox1 "$count"
  [ "$(value Edit3)" = '1,7321 +j 1,0000' ] || fail "the result changed under the error box"
  box=$(shown_window 60 "^$title\$")
  xdotool windowfocus --sync "$box" key --delay 40 Return
  wait_for MessageBox.Title '(none)'
  wait_for Focus ComboBox1
  keys End 0
done
wait_for MessageBox.Text '"2147483648000" — не целое число.'
box=$(shown_window 60 "^$title\$")
xdotool windowfocus --sync "$box" key --delay 40 Return
wait_for Focus ComboBox1
offer clipboard 2147483647
keys ctrl+a shift+Insert
wait_for Edit3 '1,732050807568877000 +j 1,000000000000000000'
wait_for ComboBox1 2147483647
wait_for Focus ComboBox1

# In the open list the arrow keys move the highlight, Enter chooses and converts; Esc leaves the
# count as it was.
keys ctrl+a 4
wait_for Edit3 '1,7321 +j 1,0000'
keys alt+Down
wait_for ComboBox1.dropped 1
# The open list shows every item of the list, none scrolled out of sight.
wait_for ComboBox1.shown "$(value ComboBox1.count)"
keys Up Up
wait_for ComboBox1 2
[ "$(value Focus)" = ComboBox1 ] && [ "$(value ComboBox1.dropped)" = 1 ] ||
  fail "an arrow key in the open list closed it"
[ "$(value Edit3)" = '1,7321 +j 1,0000' ] || fail "an arrow key in the open list converted"
keys Return
wait_for Edit3 '1,73 +j 1,00'
wait_for ComboBox1.dropped 0
wait_for Focus NumEdit1
keys shift+Tab alt+Down
wait_for ComboBox1.dropped 1
keys Down Escape
wait_for ComboBox1.dropped 0
wait_for ComboBox1 2
[ "$(value Focus)" = ComboBox1 ] && [ "$(value Edit3)" = '1,73 +j 1,00' ] ||
  fail "Esc in the open list changed the count or the focus"
keys ctrl+a 4
wait_for Edit3 '1,7321 +j 1,0000'

# Error box 2: forty 9s overflow single precision; after OK the keyboard is back in field B.
keys Tab Escape
type_text 9999999999999999999999999999999999999999
keys Return 1 Return
wait_for MessageBox.Title "$title"
expected='Число "9999999999999999999999999999999999999999" не умещается в диапазон одинарной точности.'
[ "$(value MessageBox.Text)" = "$expected" ] || fail "error box text: '$(value MessageBox.Text)'"
box=$(shown_window 60 "^$title\$")
xdotool windowfocus --sync "$box" key --delay 40 Return
wait_for MessageBox.Title '(none)'
wait_for Focus NumEdit2
wait_for Edit3 ''
wait_for NumEdit1 9999999999999999999999999999999999999999

# 5000 nines pasted into field A lie past every range: the same error box, the text quoted short,
# never a 0; the field keeps the nines.
nines=$(printf '9%.0s' $(seq 5000))
offer clipboard "$nines"
keys Escape shift+Insert
wait_for NumEdit1 "$nines"
keys Return 1 Return
wait_for MessageBox.Text "Число \"${nines:0:40}…\" не умещается в диапазон одинарной точности."
box=$(shown_window 60 "^$title\$")
xdotool windowfocus --sync "$box" key --delay 40 Return
wait_for MessageBox.Title '(none)'
wait_for Focus NumEdit2
wait_for Edit3 ''
wait_for NumEdit1 "$nines"

# A paste past the longest text a field holds is refused whole, never cut to another number: the
# key typed after it lands next to the 12. (One of that length is not tried here: Wine's EDIT
# takes most of a minute to draw it.)
offer clipboard "$(printf '7%.0s' $(seq 250001))"
keys Escape 1 2 shift+Insert 3
wait_for NumEdit1 123

# The keystroke filter: letters, a second minus, a second comma, "." and the Ctrl keys are
# refused (Ctrl+V pastes nothing, Ctrl+A selects nothing); the keypad's decimal key types the
# comma; Shift+Insert pastes unfiltered.
keys Escape
offer clipboard 999
keys minus 1 ctrl+v ctrl+a 7 x minus period comma 5 comma KP_Decimal 2
wait_for NumEdit1 '-17,52'
keys Escape KP_Decimal 5
wait_for NumEdit1 ',5'
keys shift+Insert
wait_for NumEdit1 ',5999'
# A paste keeps its first line, whatever ends it.
for pasted in $'12\n34' $'12\r\n34' $'12\r34'; do
  keys Escape
  offer clipboard "$pasted"
  keys shift+Insert
  wait_for NumEdit1 12
done
# Text set from outside the keyboard, as another program or an assistive tool sets it
# (WM_SETTEXT; the MSAA value, which Wine's oleacc sets through it), goes in as a paste does: its
# first line, which then converts; a text past the longest is refused whole.
printf '12\n34' >"$work/two-lines.txt"
head -c 250001 /dev/zero | tr '\0' 7 >"$work/too-long.txt"
for way in settext value; do
  keys Escape
  wine "$probe" "$way" NumEdit1 "$(winepath -w "$work/two-lines.txt")" >/dev/null
  wait_for NumEdit1 12
  wine "$probe" "$way" NumEdit1 "$(winepath -w "$work/too-long.txt")" >/dev/null
  [ "$(value NumEdit1)" = 12 ] || fail "$way: a text past the longest went in"
  keys Return 1 Return
  wait_for Edit3 '11,9982 +j 0,2094'
  wait_for Focus NumEdit1
done
keys Escape
# The regional settings are read again when the system says they changed.
wine "$probe" intl
keys 1 comma 5
wait_for NumEdit1 '1,5'
keys Escape
stop_program

# --- 200 %: the same window at twice the density, in a prefix of its own.
wineserver -k
new_prefix ru-2x ru_RU.UTF-8
set_dpi 192
start_program
geometry=$(wine "$probe" geometry | tr -d '\r')
for expected in "dpi	192" "client	0 0 596 388" "NumEdit1	48 16 242 42" "Button1	432 320 150 50" \
  "ComboBox1	464 240 114 42" "Image1	304 16 274 88"; do
  grep -qxF "$expected" <<<"$geometry" || fail "geometry at 200 %: no line '$expected'"
done
keys Tab Tab Down
wait_for ItemIndex 1
keys 3 Return 4 Return
wait_for Edit3 '5,0000 e^ j 53,1301'
wait_for Focus NumEdit1
import -window root "$work/shot-2x.png"
read -r _ wx wy ww wh <<<"$(grep '^window' <<<"$geometry" | tr '\t' ' ')"
convert "$work/shot-2x.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$out/screenshot-windows-2x.png"
check_bold 200%
stop_program

# --- English: the decimal point.
new_prefix en en_US.UTF-8
start_program
keys 1 comma period 5 period Return 2 Return
wait_for NumEdit1 '1.5'
wait_for Edit3 '1.4991 +j 0.0523'
stop_program

stop_wine
stop_offering
prefixes=()
for _ in $(seq 100); do pgrep -f "$work" >/dev/null || break; sleep 0.3; done
if pgrep -a -f "$work" >/dev/null; then
  pgrep -a -f "$work"
  echo "e2e_windows: processes of the test's prefixes still run"
  exit 1
fi
echo "e2e_windows: ok"
