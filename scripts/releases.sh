# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that look at another Debian release than this machine's: the releases
# the project is tested on, and the archive this machine's apt uses, named for one of them.

# The releases the project is tested on, by code name: Debian 12 and 13.
releases=(bookworm trixie)

# this_release: this machine's release, by code name.
this_release() {
  (. /etc/os-release && echo "$VERSION_CODENAME")
}

# other_release: the other of the two releases than this machine's (bookworm on a trixie machine,
# trixie on a bookworm one; trixie on any other).
other_release() {
  if [ "$(this_release)" = trixie ]; then echo bookworm; else echo trixie; fi
}

# apt_sources: this machine's enabled binary package sources, one line each in the one-line
# format ("deb URI SUITE COMPONENT..."), from deb822 files and from one-line ones.
apt_sources() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
      function flush() {
        if (types ~ /(^|[[:space:]])deb([[:space:]]|$)/ && enabled != "no")
          for (i = 1; i <= nsuites; i++) print "deb " uris " " suites[i] " " components
        types = ""; uris = ""; nsuites = 0; components = ""; enabled = ""
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      /^Types:/ { sub(/^Types:[[:space:]]*/, ""); types = $0 }
      /^URIs:/ { uris = $2 }
      /^Suites:/ { nsuites = split(substr($0, index($0, ":") + 1), suites, " ") }
      /^Components:/ { sub(/^Components:[[:space:]]*/, ""); components = $0 }
      /^Enabled:/ { enabled = $2 }
      END { flush() }
    ' "$file"
  done
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | # either may be missing
    sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?/deb /p' || true
}

# release_sources SUITE: the Debian archive as this machine's apt uses it (its suites of this
# release: bookworm, bookworm-updates, bookworm-security), for the release SUITE instead, in
# the one-line format. Fails where apt uses no archive of this release.
release_sources() {
  local found
  found=$(apt_sources | awk -v from="$(this_release)" -v to="$1" '
    $3 == from || index($3, from "-") == 1 { sub("^" from, to, $3); print }' | sort -u)
  if [ -z "$found" ]; then
    echo "no Debian archive for $(this_release) in apt's sources" >&2
    return 1
  fi
  echo "$found"
}
