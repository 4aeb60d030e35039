#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Windows edition under Wine as a user does, silently, and checks what a user and
# Windows see, in a Windows 7 of the kind ARCH names: 64-bit (win64) or 32-bit (win32). The
# program for that Windows in Program Files (not in the 32-bit folder), the Start-menu shortcut
# (it opens the installed program's window), the entry in the list of installed programs in the
# registry (on 64-bit Windows in the 64-bit view, not in the 32-bit one). Then the end-to-end
# test runs on the installed program, and the entry's quiet uninstall command removes it all
# again. In a private X server, Wine prefix and home; Wine writes nothing into the home's menus,
# and nothing of the prefix runs afterwards. Where this machine runs no 32-bit program, the win32
# run says so and exits 77 (ctest: skipped).
# Usage: tests/windows_installer.sh ARCH SETUP.exe PROGRAM.exe PROBE.exe WORKDIR VERSION
#        DESCRIPTION   (PROGRAM.exe: the file the installer carries for that Windows; PROBE.exe:
#        one that runs there)
set -euo pipefail
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$(dirname "$0")/../scripts/sandbox.sh" --display 840 "$0" "$@"
fi
arch=$1
setup=$2
program=$3
probe=$4
out=$5
version=$6
description=$7
here=$(cd "$(dirname "$0")" && pwd)
work=$VELLORIN_SANDBOX
if [ -n "${VELLORIN_E2E_TRACE:-}" ]; then set -x; fi
. "$here/../scripts/wine32.sh"
wine32_or_skip "$arch"
mkdir -p "$out"

# The prefix is the Russian one that the end-to-end test walks in (VELLORIN_WINE_PREFIXES), so
# every process of it runs with the same language.
export VELLORIN_WINE_PREFIXES=$work/wine
export WINEPREFIX=$VELLORIN_WINE_PREFIXES/ru LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
export VELLORIN_WINEARCH=$arch
. "$here/../scripts/wine-prefix.sh"
. "$here/../scripts/xvfb.sh"
folder='C:\Program Files\Vellorin3'
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vellorin3'
drive=$WINEPREFIX/drive_c
unix_folder=$drive/Program\ Files/Vellorin3
unix_shortcut=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Vellorin\ 3.lnk

trap 'wineserver -k 2>/dev/null || true' EXIT

fail() {
  echo "windows_installer: $*"
  exit 1
}

# prefix_processes PATTERN: the processes of the prefix whose command line matches PATTERN (Wine
# writes a program's Windows command line over its own, padded with zero bytes).
prefix_processes() {
  local dir pid
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null || continue
    tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | sed 's/ *$//' | grep -E "$1" |
      sed "s/^/$pid /" || true
  done
}

# poll SECONDS COMMAND...: runs COMMAND every quarter second until it succeeds, for at most
# SECONDS.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.25
  done
}

# The registry view the entry belongs in: on 64-bit Windows the 64-bit one.
view=$([ "$arch" = win64 ] && echo 64 || echo 32)
# entry: the uninstall entry as reg.exe lists it in that view; its output is in the console's
# code page, 866 for Russian.
entry() {
  timeout 60 wine reg query "$key" "/reg:$view" 2>/dev/null | iconv -f CP866 -t UTF-8 | tr -d '\r'
}
# entry_in VIEW: whether the registry view (32 or 64) has the uninstall entry.
entry_in() { timeout 60 wine reg query "$key" "/reg:$1" >/dev/null 2>&1; }
entry_gone() { ! entry_in "$view"; }

wine_prefix_make "$work/installer-boot.log" || fail "wineboot failed"
wine_prefix_windows win7 || fail "the prefix could not be set to Windows 7"
[ "$(wine_prefix_bits)" = "${arch#win}" ] || fail "the prefix is not a ${arch#win}-bit Windows"

# --- Installing, silently.
timeout 120 wine "$setup" /S || fail "the installer failed"
cmp "$program" "$unix_folder/vellorin3.exe" || fail "the installed program is not the shipped one"
[ -f "$unix_folder/uninstall.exe" ] || fail "no uninstaller"
[ ! -e "$drive/Program Files (x86)/Vellorin3" ] || fail "installed into the 32-bit folder"
[ -f "$unix_shortcut" ] || fail "no Start-menu shortcut for all users"

listed=$(entry) || fail "no uninstall entry in the $view-bit registry"
# The entry's size is the folder's, in KiB.
size=$(($(cat "$unix_folder"/*.exe | wc -c) / 1024))
for expected in "DisplayName	REG_SZ	Vellorin 3" "DisplayVersion	REG_SZ	$version" \
  "Publisher	REG_SZ	Vellorin developers" "Comments	REG_SZ	$description" \
  "DisplayIcon	REG_SZ	$folder\\vellorin3.exe,0" "InstallLocation	REG_SZ	$folder" \
  "UninstallString	REG_SZ	\"$folder\\uninstall.exe\"" \
  "QuietUninstallString	REG_SZ	\"$folder\\uninstall.exe\" /S" \
  "NoModify	REG_DWORD	0x1" "NoRepair	REG_DWORD	0x1" \
  "EstimatedSize	REG_DWORD	$(printf '0x%x' "$size")"; do
  sed -E 's/^ +//; s/ {4}/\t/g' <<<"$listed" | grep -qxF "$expected" ||
    fail "uninstall entry: no '$expected' in:
$listed"
done
[ "$view" = 32 ] || ! entry_in 32 || fail "the uninstall entry is in the 32-bit registry view"

# --- The Start-menu shortcut opens the installed program; Alt+F4 closes it.
shortcut_program() { prefix_processes '^C:\\Program Files\\Vellorin3\\vellorin3\.exe$'; }
shortcut_program_runs() { [ -n "$(shortcut_program)" ]; }
shortcut_program_ended() { [ -z "$(shortcut_program)" ]; }
timeout 60 wine start "$(winepath -w "$unix_shortcut")" || fail "the shortcut does not start"
poll 60 shortcut_program_runs || fail "the shortcut started no $folder\\vellorin3.exe"
window=$(shown_window 60 '^Vellorin 3$') || true
[ -n "$window" ] || fail "the shortcut's program shows no window"
xdotool windowfocus --sync "$window" key alt+F4
poll 30 shortcut_program_ended || fail "the program started by the shortcut did not end"

# --- The end-to-end test on the installed program, in this prefix. Its server is its own; the
# program is named from its folder, as Explorer starts it.
wineserver -k
(cd "$unix_folder" &&
  "$here/e2e_windows.sh" ./vellorin3.exe "$probe" "$out" "$version" "$description") ||
  fail "the end-to-end test failed on the installed program"

# start_installed FOLDER: starts the program installed in the Windows folder FOLDER and waits
# for its window.
start_installed() {
  wine "$1\\vellorin3.exe" >/dev/null 2>&1 &
  shown_window 60 '^Vellorin 3$' >/dev/null ||
    fail "the program in $1 shows no window"
}

# --- Installing again, silently, over a running copy of an older build: the copy is closed and
# the new program takes its place; success is never reported with the old file left.
wineserver -p
printf older >>"$unix_folder/vellorin3.exe"
start_installed "$folder"
timeout 120 wine "$setup" /S || fail "the installer failed over a running copy (exit $?)"
cmp -s "$program" "$unix_folder/vellorin3.exe" ||
  fail "installed over a running copy, the old program stayed"
poll 30 shortcut_program_ended || fail "the running copy still runs after the installer"

# windows: the names of the windows shown.
windows() {
  local w
  for w in $(xdotool search --onlyvisible --name .); do printf '«%s» ' "$(xdotool getwindowname "$w")"; done
}

# interactively CAPTION KEYS...: with a running copy, walks the installer's or the uninstaller's
# pages titled CAPTION (started in the background) with Enter for each of KEYS, answers its
# question about the copy with «ОК» by Enter, and closes its last page with Enter.
question='Vellorin 3 сейчас запущена, её нужно закрыть.

Нажмите «ОК», чтобы закрыть её и продолжить, или «Отмена», чтобы выйти.'
interactively() {
  local caption=$1 page box typed before
  shift
  # The uninstaller's caption may end in a space.
  page=$(shown_window 60 "^$caption ?\$") || true
  [ -n "$page" ] || fail "no window '$caption' among: $(windows)"
  caption=$(xdotool getwindowname "$page")
  # The question's text; its caption is the page's without the space.
  question_text() { wine "$probe" box "${caption% }" | tr -d '\r' | cut -f2-; }
  asked() { [ "$(question_text)" != '(none)' ]; }
  # Each key waits for the page it was meant for: the next one comes once the page has changed
  # (or the question is up, which a page may ask before it changes).
  shows() { wine "$probe" page "$caption" | tr -d '\r' | cut -f2-; }
  turned() { [ "$(shows)" != "$before" ] || asked; }
  for typed in "$@"; do
    before=$(shows)
    xdotool windowfocus --sync "$page" key --delay 40 "$typed"
    poll 90 turned || fail "$caption: the page did not change after $typed: $before"
  done
  poll 60 asked || fail "$caption: no question about the running copy among: $(windows)"
  [ "$(question_text)" = "$question" ] || fail "$caption asked: $(question_text)"
  box=$(xdotool search --onlyvisible --name "^${caption% } ?\$" | grep -vx "$page" | head -1)
  xdotool windowfocus --sync "$box" key --delay 40 Return
  poll 30 shortcut_program_ended || fail "$caption: the running copy still runs after «ОК»"
  # The last page's button («Готово», «Закрыть») is enabled once the work is done. Its caption
  # may end in a space where the first page's did not (Wine 10; the 32-bit installer on Wine 8).
  finished() { ! window_shown "^${caption% } ?\$"; }
  for _ in $(seq 60); do
    xdotool windowfocus --sync "$page" key Return 2>/dev/null || true
    finished && return 0
    sleep 1
  done
  fail "$caption: the last page did not close"
}

# --- Interactively, over a running copy of an older build: asked, the copy is closed and the
# new program takes its place (the pages: welcome, licence, folder, then the question).
printf older >>"$unix_folder/vellorin3.exe"
start_installed "$folder"
wine "$setup" >/dev/null 2>&1 &
interactively 'Установка Vellorin 3' Return Return Return
wait $! || fail "the interactive installer failed"
cmp -s "$program" "$unix_folder/vellorin3.exe" ||
  fail "installed interactively over a running copy, the old program stayed"

# uninstall: removes the program with the entry's quiet uninstall command. The uninstaller
# copies itself into the temporary folder, starts the copy and returns at once: the copy's end
# is waited for.
uninstall() {
  local quiet uninstaller arguments
  quiet=$(entry | sed -nE 's/^ +QuietUninstallString +REG_SZ +//p') || fail "no uninstall entry"
  uninstaller=$(sed -nE 's/^"([^"]+)".*/\1/p' <<<"$quiet")
  arguments=$(sed -nE 's/^"[^"]+" *//p' <<<"$quiet")
  [ -n "$uninstaller" ] || fail "QuietUninstallString '$quiet' names no program"
  # shellcheck disable=SC2086 # the entry's arguments, split as Windows does for "/S"
  timeout 120 wine "$uninstaller" $arguments || fail "the uninstaller failed"
  poll 120 entry_gone || fail "the uninstall entry is still there"
  poll 60 uninstaller_copy_ended || fail "the uninstaller's copy did not end: $(prefix_processes nsu)"
}
uninstaller_copy_ended() { [ -z "$(prefix_processes '[\\]~nsu[^\\]*[.]tmp[\\]')" ]; }

# --- Removing it while it runs: the running copy is closed, and nothing is left.
start_installed "$folder"
uninstall
poll 30 shortcut_program_ended || fail "the running copy still runs after the uninstaller"
[ ! -e "$unix_folder" ] || fail "left in Program Files: $(ls -A "$unix_folder")"
[ ! -e "$unix_shortcut" ] || fail "the Start-menu shortcut is still there"

# --- A folder of the user's choice, with spaces, below an empty folder of the user's: the
# uninstaller removes the folders the installer made and keeps the user's. /D= comes last and
# unquoted: the path's words go as separate arguments, since Wine quotes an argument that holds
# a space and NSIS takes no quoted /D=.
mkdir "$drive/Пусто"
custom='C:\Пусто\Мои программы\Vellorin 3'
# shellcheck disable=SC2086 # the path's words, one argument each
timeout 120 wine "$setup" /S /D=$custom || fail "the installer failed into $custom"
[ -f "$drive/Пусто/Мои программы/Vellorin 3/vellorin3.exe" ] ||
  fail "not installed into $custom: $(find "$drive/Пусто")"
# Interactively, while it runs: asked, the copy is closed and the uninstall goes on (the pages:
# the confirmation, then the question).
start_installed "$custom"
wine "$drive/Пусто/Мои программы/Vellorin 3/uninstall.exe" >/dev/null 2>&1 &
interactively 'Удаление Vellorin 3' Return
poll 120 entry_gone || fail "the uninstall entry is still there"
poll 60 uninstaller_copy_ended || fail "the uninstaller's copy did not end: $(prefix_processes nsu)"
[ ! -e "$drive/Пусто/Мои программы" ] || fail "left: $(find "$drive/Пусто/Мои программы")"
[ -d "$drive/Пусто" ] || fail "the user's own empty folder was removed"

# --- Nothing of Wine runs in the prefix afterwards, nothing reached the home's menus.
wineserver -k
wine_processes() { prefix_processes '^[A-Z]:\\|(^|/)wine'; }
wine_ended() { [ -z "$(wine_processes)" ]; }
poll 30 wine_ended || fail "still running: $(wine_processes)"
menus=$(find "$HOME" \( -name '*.desktop' -o -name '*.menu' -o -iname '*vellorin*' \) -print)
[ -z "$menus" ] || fail "Wine wrote into the home's menus: $menus"
echo "windows_installer: ok"
