#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build and the tests need on Debian, once; later runs only check.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang clang-format libclang-rt-14-dev dpkg-dev desktop-file-utils
  appstream
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev
  fonts-wine fonts-dejavu-core locales
  xvfb xauth xdotool xclip x11-utils strace libxcb1-dev procps lintian qt6-translations-l10n
  dbus-daemon at-spi2-core orca python3-pyatspi openbox
  g++-aarch64-linux-gnu qemu-user libmpfr-dev:arm64 libgmp-dev:arm64 libgtest-dev:arm64
  libc6:arm64 libstdc++6:arm64
)

sudo_if_needed() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The engine and the number routines are also built for arm64 and tested under qemu, against
# Debian's arm64 libraries.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  sudo_if_needed dpkg --add-architecture arm64
fi

# A package without an architecture is wanted for this machine's (or for all).
native=$(dpkg --print-architecture)
installed() {
  local name=${1%%:*} arch=${1#*:}
  [ "$arch" = "$1" ] && arch="($native|all)"
  dpkg-query -W -f='${Status} ${Architecture}\n' "$name" 2>/dev/null |
    grep -qE "^install ok installed $arch\$"
}
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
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
