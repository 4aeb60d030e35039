# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that run the Windows edition under Wine on an X display (the end-to-end
# and installer tests, the start-up benchmark): the environment of their Wine processes and how
# their private prefixes are made.

# Every Wine process: in a 64-bit prefix, or a 32-bit one where VELLORIN_WINEARCH is win32; no
# debug output, no debugger (a crash ends the program with a failure status instead of waiting
# in winedbg), nothing written into the host's menus.
export WINEARCH=${VELLORIN_WINEARCH:-win64} WINEDEBUG=-all \
  WINEDLLOVERRIDES='winedbg.exe=d;winemenubuilder.exe=d'

# wine_prefix_make LOG: makes the prefix $WINEPREFIX with its own server up (wineboot's output in
# LOG), fonts-wine's Tahoma found, and Wine drawing the window frames (there may be no window
# manager).
wine_prefix_make() {
  local fonts settings=$WINEPREFIX/vellorin-prefix.reg
  mkdir -p "$WINEPREFIX"
  wineserver -p
  timeout 180 wine wineboot.exe --init >"$1" 2>&1 || return 1
  fonts=$(winepath -w /usr/share/wine/fonts | sed 's/\\/\\\\/g')
  cat >"$settings" <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts]
"Path"="$fonts"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"
REG
  timeout 60 wine regedit.exe /S "$(winepath -w "$settings")"
}

# wine_prefix_windows VERSION: the Windows version that the prefix's Wine reports (win7, win81,
# win10), for the programs started afterwards. Wine still exports every function of later
# Windows: only the import table tells whether a program loads on that version.
wine_prefix_windows() {
  timeout 60 wine reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null &&
    timeout 60 wine reg query 'HKCU\Software\Wine' /v Version | tr -d '\r' | grep -qE "REG_SZ +$1\$"
}

# wine_prefix_bits: 64 for a 64-bit Windows prefix (it has the 32-bit programs' system folder,
# syswow64), else 32.
wine_prefix_bits() {
  if [ -d "$WINEPREFIX/drive_c/windows/syswow64" ]; then echo 64; else echo 32; fi
}

# shown_window SECONDS NAME: prints the first shown X window whose name matches the regular
# expression NAME, waiting up to SECONDS for one. A window that Wine destroys while xdotool
# looks at it (a closing program, a passing window of the installer) makes the search fail with
# an X error (BadWindow): it is then tried again.
shown_window() {
  local until=$((SECONDS + $1)) found
  while :; do
    found=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1) || true
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.2
  done
}
