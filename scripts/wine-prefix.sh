# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that run the Windows edition under Wine on an X display (the end-to-end
# and installer tests, the start-up benchmark): the environment of their Wine processes and how
# their private prefixes are made.

# Every Wine process: 64-bit, no debug output, no debugger (a crash ends the program with a
# failure status instead of waiting in winedbg), nothing written into the host's menus.
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='winedbg.exe=d;winemenubuilder.exe=d'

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
