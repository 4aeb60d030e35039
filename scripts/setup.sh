#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs on Debian, and with --tests what the tests need too, once;
# later runs only check.
# Usage: scripts/setup.sh [--tests]
set -euo pipefail

# What building and running the program needs (the build includes the tests and benchmarks).
packages=(
  g++ cmake make pkg-config dpkg-dev
  qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n
  libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev
  fonts-wine fonts-dejavu-core locales dbus-daemon
)
# What running the tests adds: fuzzing, formatting, X servers and a window manager, a Wayland
# compositor and Qt's Wayland platform, D-Bus's launcher through X (which the program must not
# leave running), the screen reader, the package checkers, and the arm64
# cross build run under qemu.
test_packages=(
  clang clang-format libclang-rt-dev desktop-file-utils appstream lintian
  xvfb xauth xdotool xclip x11-utils wmctrl strace procps imagemagick
  weston qt6-wayland dbus-x11
  at-spi2-core orca python3-pyatspi openbox
  g++-aarch64-linux-gnu qemu-user libmpfr-dev:arm64 libgmp-dev:arm64 libgtest-dev:arm64
  libc6:arm64 libstdc++6:arm64
)
tests=0
if [ "${1:-}" = --tests ]; then tests=1; packages+=("${test_packages[@]}"); fi

. "$(dirname "$0")/packages.sh"

# For the tests, the engine and the number routines are also built for arm64 and tested under
# qemu, against Debian's arm64 libraries.
if [ "$tests" = 1 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  sudo_if_needed dpkg --add-architecture arm64
fi

install_missing "${packages[@]}"

# The Russian locale that the program is used and tested in.
ensure_locale ru_RU
# The Windows edition's test also runs it in English, for the decimal point: Wine takes the
# language from the locale, which has to exist.
if [ "$tests" = 1 ]; then ensure_locale en_US; fi
