#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program is one file: every DLL it imports is a part of Windows itself, nothing
# (libstdc++, libgcc, libwinpthread, GMP, MPFR) has to lie beside it.
# Usage: tests/win32/imports_check.sh OBJDUMP PROGRAM.exe
set -euo pipefail
system='^(kernel32|user32|gdi32|comctl32|ole32|oleaut32|oleacc|imm32|msvcrt|advapi32|shell32|version)\.dll$'
imports=$("$1" -p "$2" | awk '/DLL Name:/ {print tolower($3)}')
[ -n "$imports" ] || { echo "no imports read from $2"; exit 1; }
foreign=$(grep -vE "$system" <<<"$imports" || true)
if [ -n "$foreign" ]; then
  echo "$2 needs DLLs that are not part of Windows:"
  echo "$foreign"
  exit 1
fi
echo "imports: $(tr '\n' ' ' <<<"$imports")"
