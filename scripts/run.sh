#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
# Without a session bus (a bare X session), Qt's D-Bus library would start one of its own through
# dbus-launch that outlives the program; a private session ends with it instead.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- build/vellorin3
fi
exec build/vellorin3
