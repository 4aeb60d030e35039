#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build and the tests need on Debian, once; later runs only check.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang libclang-rt-14-dev dpkg-dev desktop-file-utils appstream
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev
  fonts-wine fonts-dejavu-core locales
  xvfb xauth xdotool xclip x11-utils strace libxcb1-dev procps lintian qt6-translations-l10n
  dbus-daemon at-spi2-core orca python3-pyatspi openbox
)

sudo_if_needed() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_if_needed apt-get update
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Russian locale that the program is used and tested in.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  sudo_if_needed localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
