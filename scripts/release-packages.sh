#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every package the project's scripts install exists in each Debian release the
# project is tested on (or in those given), and installs there: apt, with the release's package
# lists fetched into a scratch folder from the archive this machine's apt uses, simulates the
# install of them all into an empty system, with the foreign architectures they name (arm64,
# i386). Nothing on this machine changes. The packages are read from the scripts themselves:
# the words of each array whose name ends in "packages" and the literal words given to
# install_missing.
# Usage: scripts/release-packages.sh [SUITE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/releases.sh"
[ $# -gt 0 ] || set -- "${releases[@]}"

# The packages, one a line: the words of NAME=( ... ) and NAME+=( ... ) where NAME ends in
# "packages", and of install_missing's arguments, less comments and expansions.
wanted() {
  awk '
    function words(text,   n, i, w) {
      sub(/#.*/, "", text)
      n = split(text, w, /[[:space:]]+/)
      for (i = 1; i <= n; i++)
        if (w[i] ~ /^[a-z0-9][a-z0-9+.:-]*$/) print w[i]
    }
    inarray {
      if (index($0, ")")) { words(substr($0, 1, index($0, ")") - 1)); inarray = 0 }
      else words($0)
      next
    }
    /^[[:space:]]*[A-Za-z_]*packages\+?=\(/ {
      rest = substr($0, index($0, "(") + 1)
      if (index(rest, ")")) words(substr(rest, 1, index(rest, ")") - 1))
      else { words(rest); inarray = 1 }
      next
    }
    /^[[:space:]]*install_missing[[:space:]]/ { sub(/^[[:space:]]*install_missing/, ""); words($0) }
  ' "$here"/*.sh | sort -u
}
mapfile -t packages < <(wanted)
architectures=$(dpkg --print-architecture)
for arch in $(printf '%s\n' "${packages[@]}" | sed -n 's/.*:\(.*\)/\1/p' | sort -u); do
  architectures+=",$arch"
done
echo "release-packages: ${#packages[@]} packages ($architectures) in Debian $*"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vellorin-release-packages.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch" # apt fetches as its own user
failed=0
for suite in "$@"; do
  dir=$scratch/$suite
  mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial" "$dir/parts" "$dir/state"
  : >"$dir/status"
  release_sources "$suite" >"$dir/sources.list"
  apt=(apt-get -o Dir::Etc::SourceList="$dir/sources.list" -o Dir::Etc::SourceParts="$dir/parts"
    -o Dir::Etc::Preferences="$dir/preferences" -o Dir::Etc::PreferencesParts="$dir/parts"
    -o Dir::State="$dir/state" -o Dir::State::Lists="$dir/lists" -o Dir::State::Status="$dir/status"
    -o Dir::Cache="$dir/cache" -o Debug::NoLocking=true
    -o APT::Architecture="$(dpkg --print-architecture)" -o APT::Architectures="$architectures")
  if ! "${apt[@]}" -qq update >"$dir/update.log" 2>&1 || grep -q '^[WE]:' "$dir/update.log"; then
    cat "$dir/update.log"
    echo "release-packages: Debian $suite: the package lists could not be fetched"
    failed=1
    continue
  fi
  if "${apt[@]}" -s install --no-install-recommends "${packages[@]}" >"$dir/install.log" 2>&1; then
    echo "release-packages: Debian $suite: all install ($(grep -c '^Inst ' "$dir/install.log") packages with what they need)"
  else
    grep -v '^\(Inst\|Conf\) ' "$dir/install.log" | tail -40
    echo "release-packages: Debian $suite: not every package installs"
    failed=1
  fi
done
exit "$failed"
