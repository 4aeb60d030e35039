# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, from the project's root, by the scripts that cross-build the project for another
# platform, scripts/build-NAME.sh (build-windows.sh, build-web.sh): they build its libraries from
# Debian's own source packages and take tools and the reference case file from the native build.
# Each builds into build-NAME/ ($out), its libraries into the cache that every clone shares
# (scripts/cache.sh, NAME-deps: $deps), their sources and logs under $out/deps-build ($work), at
# most $jobs jobs at once; the messages start with the script's name.
. scripts/packages.sh
. scripts/cache.sh

crossbuild_script=$(basename "$0" .sh)
crossbuild_start=$SECONDS
out=$PWD/build-${crossbuild_script#build-}
deps=$(cache_dir "${crossbuild_script#build-}-deps")
work=$out/deps-build
jobs=2

# took WHAT: reports that WHAT is done and how long it took since the last report.
took() {
  echo "$crossbuild_script: $1 in $((SECONDS - crossbuild_start)) s"
  crossbuild_start=$SECONDS
}

# quietly LOG COMMAND...: runs the command with its output in LOG, shown when it fails.
quietly() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "$crossbuild_script: failed: $* (the whole output is in $log)" >&2
    return 1
  fi
}

# apt-get source needs source entries.
have_source_entries() {
  grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list ||
    grep -qsE '^Types:.*(^|[[:space:]])deb-src([[:space:]]|$)' /etc/apt/sources.list.d/*.sources
}
# Each enabled stanza of binary packages (deb822) with Types: deb-src, the rest as it was.
source_stanzas() {
  awk '
    function flush() {
      if (types ~ /(^|[[:space:]])deb([[:space:]]|$)/ && enabled != "no" && body != "") {
        printf "%sTypes: deb-src\n%s", separator, body
        separator = "\n"
      }
      types = ""; body = ""; enabled = ""; keep = 0
    }
    /^[[:space:]]*#/ { next }
    /^[[:space:]]*$/ { flush(); next }
    /^[[:space:]]/ { if (keep) body = body $0 "\n"; next }
    { keep = 0 }
    /^Types:/ { types = $0; sub(/^Types:[[:space:]]*/, "", types); next }
    /^Enabled:/ { enabled = $2; next }
    /^(URIs|Suites|Components|Signed-By):/ { body = body $0 "\n"; keep = 1; next }
    END { flush() }
  ' "$1"
}
# ensure_source_entries: without any source entry, adds Debian's archive as configured for the
# binary packages as a source too, in a file of our own.
ensure_source_entries() {
  have_source_entries && return
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    source_stanzas /etc/apt/sources.list.d/debian.sources |
      sudo_if_needed tee /etc/apt/sources.list.d/vellorin3-deb-src.sources >/dev/null
  else
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
      sudo_if_needed tee /etc/apt/sources.list.d/vellorin3-deb-src.list >/dev/null
  fi
  sudo_if_needed apt-get update
  took "source entries"
}

# source_version NAME: the source package that apt-get source would fetch, as its .dsc file
# name (name_version.dsc).
source_version() {
  apt-get source --print-uris -qq "$1" | awk '$2 ~ /\.dsc$/ { print $2 }'
}
# version PACKAGE: the version of the package as installed for this machine.
version() {
  dpkg-query -W -f='${Package}_${Version}' "$1:$(dpkg --print-architecture)" 2>/dev/null ||
    dpkg-query -W -f='${Package}_${Version}' "$1"
}

# built NAME KEY FUNCTION: runs FUNCTION unless NAME was last built with the same KEY.
built() {
  local stamp=$deps/$1.built
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$2" ]; then
    echo "$crossbuild_script: $1 is built (${2%% *})"
    return
  fi
  rm -f "$stamp"
  "$3"
  echo "$2" >"$stamp"
  took "$1"
}

# fetch NAME: unpacks Debian's source package NAME, its patches applied, under $work and prints
# its folder.
fetch() {
  rm -rf "${work:?}/$1"
  mkdir -p "$work/$1"
  (cd "$work/$1" && quietly "$work/$1-source.log" apt-get source "$1")
  find "$work/$1" -mindepth 1 -maxdepth 1 -type d
}

# native_tools: brings the native build (build/) up to date for what a cross build takes from it:
# the icon exporter, which draws the window's icon with Qt, and the case file that the
# cross-built one must match byte for byte.
native_tools() {
  scripts/setup.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$jobs" --target vellorin3_icon_export engine_cases
  took "native icon exporter and case file"
}
