#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Windows edition under Wine as a user does, silently, and checks what a user and
# Windows see: the program in Program Files (not in the 32-bit folder), the Start-menu shortcut
# (it opens the installed program's window), the entry in the list of installed programs in the
# 64-bit registry (not in the 32-bit view). Then the end-to-end test runs on the installed
# program, and the entry's quiet uninstall command removes it all again. In a private X server,
# Wine prefix and home; Wine writes nothing into the home's menus, and nothing of the prefix
# runs afterwards.
# Usage: tests/windows_installer.sh SETUP.exe PROGRAM.exe PROBE.exe WORKDIR VERSION DESCRIPTION
#        (PROGRAM.exe: the file the installer carries)
set -euo pipefail
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$(dirname "$0")/../scripts/sandbox.sh" --display 840 "$0" "$@"
fi
setup=$1
program=$2
probe=$3
out=$4
version=$5
description=$6
here=$(cd "$(dirname "$0")" && pwd)
work=$VELLORIN_SANDBOX
if [ -n "${VELLORIN_E2E_TRACE:-}" ]; then set -x; fi

# The prefix is the Russian one that the end-to-end test walks in (VELLORIN_WINE_PREFIXES), so
# every process of it runs with the same language.
export VELLORIN_WINE_PREFIXES=$work/wine
export WINEPREFIX=$VELLORIN_WINE_PREFIXES/ru LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 \
  WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES='winedbg.exe=d;winemenubuilder.exe=d'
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

# entry: the uninstall entry as reg.exe lists it in the 64-bit view; its output is in the
# console's code page, 866 for Russian.
entry() {
  timeout 60 wine reg query "$key" /reg:64 2>/dev/null | iconv -f CP866 -t UTF-8 | tr -d '\r'
}
# entry_in VIEW: whether the registry view (32 or 64) has the uninstall entry.
entry_in() { timeout 60 wine reg query "$key" "/reg:$1" >/dev/null 2>&1; }
entry_gone() { ! entry_in 64; }

mkdir -p "$WINEPREFIX"
wineserver -p
timeout 180 wine wineboot.exe --init >"$work/installer-boot.log" 2>&1 || fail "wineboot failed"

# --- Installing, silently.
timeout 120 wine "$setup" /S || fail "the installer failed"
cmp "$program" "$unix_folder/vellorin3.exe" || fail "the installed program is not the shipped one"
[ -f "$unix_folder/uninstall.exe" ] || fail "no uninstaller"
[ ! -e "$drive/Program Files (x86)/Vellorin3" ] || fail "installed into the 32-bit folder"
[ -f "$unix_shortcut" ] || fail "no Start-menu shortcut for all users"

listed=$(entry) || fail "no uninstall entry in the 64-bit registry"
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
! entry_in 32 || fail "the uninstall entry is in the 32-bit registry view"

# --- The Start-menu shortcut opens the installed program; Alt+F4 closes it.
shortcut_program() { prefix_processes '^C:\\Program Files\\Vellorin3\\vellorin3\.exe$'; }
shortcut_program_runs() { [ -n "$(shortcut_program)" ]; }
shortcut_program_ended() { [ -z "$(shortcut_program)" ]; }
timeout 60 wine start "$(winepath -w "$unix_shortcut")" || fail "the shortcut does not start"
poll 60 shortcut_program_runs || fail "the shortcut started no $folder\\vellorin3.exe"
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vellorin 3$' | head -1)
[ -n "$window" ] || fail "the shortcut's program shows no window"
xdotool windowfocus --sync "$window" key alt+F4
poll 30 shortcut_program_ended || fail "the program started by the shortcut did not end"

# --- The end-to-end test on the installed program, in this prefix. Its server is its own; the
# program is named from its folder, as Explorer starts it.
wineserver -k
(cd "$unix_folder" &&
  "$here/e2e_windows.sh" ./vellorin3.exe "$probe" "$out" "$version" "$description") ||
  fail "the end-to-end test failed on the installed program"

# --- Removing it with the entry's quiet uninstall command. The uninstaller copies itself into
# the temporary folder, starts the copy and returns at once: the copy's end is waited for.
wineserver -p
quiet=$(entry | sed -nE 's/^ +QuietUninstallString +REG_SZ +//p') ||
  fail "no uninstall entry after the end-to-end test"
uninstaller=$(sed -nE 's/^"([^"]+)".*/\1/p' <<<"$quiet")
arguments=$(sed -nE 's/^"[^"]+" *//p' <<<"$quiet")
[ -n "$uninstaller" ] || fail "QuietUninstallString '$quiet' names no program"
# shellcheck disable=SC2086 # the entry's arguments, split as Windows does for "/S"
timeout 120 wine "$uninstaller" $arguments || fail "the uninstaller failed"
poll 120 entry_gone || fail "the uninstall entry is still there"
uninstaller_copy_ended() { [ -z "$(prefix_processes '[\\]~nsu[^\\]*[.]tmp[\\]')" ]; }
poll 60 uninstaller_copy_ended || fail "the uninstaller's copy did not end: $(prefix_processes nsu)"
[ ! -e "$unix_folder" ] || fail "left in Program Files: $(ls -A "$unix_folder")"
[ ! -e "$unix_shortcut" ] || fail "the Start-menu shortcut is still there"

# --- Nothing of Wine runs in the prefix afterwards, nothing reached the home's menus.
wineserver -k
wine_processes() { prefix_processes '^[A-Z]:\\|(^|/)wine'; }
wine_ended() { [ -z "$(wine_processes)" ]; }
poll 30 wine_ended || fail "still running: $(wine_processes)"
menus=$(find "$HOME" \( -name '*.desktop' -o -name '*.menu' -o -iname '*vellorin*' \) -print)
[ -z "$menus" ] || fail "Wine wrote into the home's menus: $menus"
echo "windows_installer: ok"
