# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by what runs the 32-bit Windows program under Wine: whether this machine can. Wine runs
# a 32-bit Windows program with its 32-bit loader (wine32:i386), an i386 Linux program, which
# needs a kernel that runs 32-bit code (IA-32 emulation); not every x86-64 kernel does.

# wine32_runs: whether Wine's 32-bit loader runs here.
wine32_runs() {
  [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1
}

# wine32_missing: says plainly why the 32-bit program's tests do not run here.
wine32_missing() {
  if [ ! -x /usr/lib/wine/wine ]; then
    echo "SKIPPED: 32-bit Windows program not tested: Wine's 32-bit loader (wine32:i386) is not installed" >&2
  else
    echo "SKIPPED: 32-bit Windows program not tested: this machine's kernel runs no 32-bit programs ($(/usr/lib/wine/wine --version 2>&1 | head -1))" >&2
  fi
}

# wine32_or_skip ARCH: where ARCH is win32 and this machine cannot run 32-bit programs, says so
# and exits 77 (what ctest reports as skipped).
wine32_or_skip() {
  if [ "$1" = win32 ] && ! wine32_runs; then
    wine32_missing
    exit 77
  fi
}
