#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# A Windows program of this project is one file that loads on every Windows from 7 SP1 on: every
# DLL it imports is a part of Windows itself (nothing, not libstdc++, libgcc, libwinpthread, GMP
# or MPFR, has to lie beside it), and every function it imports is in LIST with the first Windows
# that exports it, none later than Windows 7. Windows' loader refuses a program that imports a
# function the system lacks before its first line runs; a function of a later Windows is looked
# up at run time instead (win32/SystemFunction.h), and a new import is added to LIST on purpose.
# Prints each program's newest imports.
# Usage: tests/win32/imports_check.sh OBJDUMP LIST PROGRAM.exe...
set -euo pipefail
objdump=$1
list=$2
shift 2
status=0
for program in "$@"; do
  # "dll function" for each imported function, by name (objdump -p's import tables: address,
  # hint and name in binutils 2.40, Debian 12; address, ordinal, hint and name in 2.44, Debian 13).
  imports=$("$objdump" -p "$program" | awk '
    /^\tDLL Name:/ { dll = tolower($3); next }
    /^\t[0-9a-f]+(\t +[0-9]+|  +(<none>|[0-9]+) +[0-9a-f]+) +[^ ]+$/ && dll != "" { print dll, $NF }
    /^$/ { }' | sort -u)
  [ -n "$imports" ] || { echo "$program: no imports read"; exit 1; }
  awk -v program="$program" '
    # The Windows versions in order; the program must load on 7 (SP1).
    BEGIN {
      split("2000 XP Vista 7 8 8.1 10.1507 10.1607 10.1703 10.1709 10.1903", order, " ")
      for (i in order) rank[order[i]] = i
      limit = rank["7"]
      systemDlls = "^(kernel32|user32|gdi32|comctl32|ole32|oleaut32|oleacc|imm32|msvcrt|advapi32|shell32|version)\\.dll$"
    }
    FNR == NR {
      if ($0 !~ /^#/ && NF == 3) {
        if (!($3 in rank)) { print FILENAME ": unknown Windows version " $3 " of " $2; bad = 1 }
        first[$1 " " $2] = $3
      }
      next
    }
    {
      n++
      if ($1 !~ systemDlls) { print program ": imports from " $1 ", which is not a part of Windows"; bad = 1; next }
      if (!(($1 " " $2) in first)) { print program ": imports " $1 " " $2 ", which the list does not name"; bad = 1; next }
      v = first[$1 " " $2]
      if (rank[v] > limit) { print program ": imports " $1 " " $2 ", which Windows has from " v " only"; bad = 1 }
      if (rank[v] > rank[newest]) { newest = v; newestNames = ""; newestCount = 0 }
      if (v == newest) { newestNames = newestNames (newestCount++ ? ", " : "") $2 }
    }
    END {
      if (newestCount > 5) newestNames = newestCount " functions"
      if (!bad) print program ": " n " functions imported, all in Windows 7 SP1; the newest from Windows " newest ": " newestNames
      exit bad
    }' "$list" - <<<"$imports" || status=1
done
exit $status
