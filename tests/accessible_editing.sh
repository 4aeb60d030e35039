#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Edits field A through the accessibility bus, as dictation and on-screen keyboards do
# (AT-SPI's EditableText: setTextContents, insertText, deleteText), with the program on a
# private X server and Qt's AT-SPI bridge on: each edit goes in as a paste does, its first line
# or nothing where the field would grow past 250 000 characters (field_edits.py).
# Usage: tests/accessible_editing.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The whole run's limit, below ctest's TIMEOUT for this test.
budget=240
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$here/../scripts/sandbox.sh" --display "$budget" "$0" "$@"
fi
program=$1
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$program" >"$VELLORIN_SANDBOX/program.log" 2>&1 &
if ! timeout $((budget - 30)) /usr/bin/python3 "$here/field_edits.py"; then
  echo "accessible editing: failed; the program said:"
  tail -20 "$VELLORIN_SANDBOX/program.log" || true
  exit 1
fi
echo "accessible editing: every call went in as a paste"
