#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a scratch root and checks what it puts in place:
# the dependencies, the desktop entry and metainfo (validated), the icons where the entry points,
# and that the installed program starts.
set -euo pipefail
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$(dirname "$0")/../scripts/sandbox.sh" 200 "$0" "$@"
fi
build=$1
version=$2     # the project's, one source for all that names it
description=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "package check: $*"; exit 1; }

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/vellorin3_*.deb | head -1)
dpkg-deb -x "$deb" "$root"

# Debian's own checker: no error, no warning (copyright, changelog, description, stripped
# binary, manual pages).
if ! lintian --fail-on error,warning "$deb" >"$root/lintian.log" 2>&1; then
  cat "$root/lintian.log"
  fail "lintian rejects $(basename "$deb")"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 qt6-qpa-plugins qt6-translations-l10n fonts-wine; do
  grep -q "$package" <<<"$depends" || fail "no dependency on $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"

desktop=$root/usr/share/applications/vellorin3.desktop
metainfo=$root/usr/share/metainfo/io.github.vellorin.vellorin3.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --pedantic --no-net "$metainfo" | grep -qx '✔ Validation was successful.' ||
  fail "$(appstreamcli validate --pedantic --no-net "$metainfo")"
grep -q '<launchable type="desktop-id">vellorin3.desktop</launchable>' "$metainfo" ||
  fail "metainfo does not launch the desktop entry"
grep -q '^Comment\[ru\]=' "$desktop" || fail "no Russian comment"
grep -qx "GenericName\[ru\]=$description" "$desktop" || fail "desktop entry description"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo version"
grep -q "<summary xml:lang=\"ru\">$description</summary>" "$metainfo" || fail "metainfo summary"
[ "$(zcat "$root/usr/share/doc/vellorin3/changelog.gz" | head -1 | sed 's/.*(\(.*\)).*/\1/')" = "$version" ] ||
  fail "changelog version"
grep -q '^Categories=Education;Math;$' "$desktop" || fail "categories"

program=$(sed -n 's/^Exec=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$root/usr/bin/$program" ] || fail "Exec=$program is not installed in /usr/bin"
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}'; }
for size in 16 32 48; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}px icon"
  [ "$(png_width "$png")" = "$size" ] || fail "$png is not $size pixels wide"
done
svg=$root/usr/share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$svg" ] || fail "no scalable icon"
/usr/bin/python3 -c 'import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]).documentElement
sys.exit(d.tagName != "svg" or d.getAttribute("viewBox") != "0 0 48 48")' "$svg" ||
  fail "the scalable icon is not a 48-unit SVG drawing"

# The installed program starts and stays up until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$root timeout 3 "$root/usr/bin/$program" || status=$?
[ "$status" = 124 ] || fail "the installed program ended with status $status"
echo "package check: $(basename "$deb") ok"
