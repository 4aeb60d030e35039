# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that install what they need from Debian's archive.

# Runs a command as root: directly when root, else through sudo.
sudo_if_needed() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# installed PACKAGE[:ARCH]: whether the package is installed; a package without an
# architecture is wanted for this machine's (or for all).
installed() {
  local name=${1%%:*} arch=${1#*:}
  [ "$arch" = "$1" ] && arch="($(dpkg --print-architecture)|all)"
  dpkg-query -W -f='${Status} ${Architecture}\n' "$name" 2>/dev/null |
    grep -qE "^install ok installed $arch\$"
}

# install_missing PACKAGE...: installs those of the packages that are not installed yet.
install_missing() {
  local p missing=()
  for p in "$@"; do
    installed "$p" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_if_needed apt-get -o DPkg::Lock::Timeout=1200 update
    sudo_if_needed env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=1200 install -y --no-install-recommends "${missing[@]}"
  fi
}

# ensure_locale NAME: makes the UTF-8 locale NAME (ru_RU, en_US) where it is missing.
ensure_locale() {
  locale -a 2>/dev/null | grep -qix "$1.utf8" || sudo_if_needed localedef -i "$1" -f UTF-8 "$1.UTF-8"
}
