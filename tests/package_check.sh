#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a scratch root and checks what it puts in place:
# the dependencies, the desktop entry and metainfo (validated, naming no address that cannot
# exist), the icons where the entry points, and that the installed program starts and leaves
# nothing running.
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
# binary, manual pages). Its warning on the metainfo (lintian 2.122, Debian 13) is
# appstreamcli's verdict, which the metainfo's own check below reads remark by remark.
if ! lintian --fail-on error,warning "$deb" >"$root/lintian.log" 2>&1; then
  metainfo_tag='^W: [^:]+: appstream-metadata-validation-failed( |$)'
  if grep -E '^[EW]: ' "$root/lintian.log" | grep -qvE "$metainfo_tag" ||
    ! grep -qE "$metainfo_tag" "$root/lintian.log"; then
    cat "$root/lintian.log"
    fail "lintian rejects $(basename "$deb")"
  fi
fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 qt6-qpa-plugins qt6-translations-l10n fonts-wine; do
  grep -q "$package" <<<"$depends" || fail "no dependency on $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"

desktop=$root/usr/share/applications/vellorin3.desktop
metainfo=$root/usr/share/metainfo/io.github.vellorin.vellorin3.metainfo.xml
desktop-file-validate "$desktop"
# No error, warning, info or pedantic remark, but these that AppStream 1.0 (Debian 13) makes
# and 0.16 (Debian 12) does not: the project has no homepage to name (none is invented: a
# software centre would show it as the project's link); the developer is named by
# <developer_name>, which 1.0 calls deprecated and 0.16 alone reads (1.0 reads it too).
validation=$(appstreamcli validate --pedantic --no-net "$metainfo" || true)
grep -qE '^✔ Validation was successful|^✘ Validation failed' <<<"$validation" ||
  fail "appstreamcli did not validate: $validation"
remarks=$(grep -E '^[EWIP]: ' <<<"$validation" |
  grep -vE '^W: [^ ]+: url-homepage-missing$|^I: [^ ]+: (developer-name-tag-deprecated|developer-info-missing)$' ||
  true)
[ -z "$remarks" ] || fail "$validation"
# Names under the reserved example, test and invalid domains never resolve.
if grep -oE 'https?://[^<"]*' "$metainfo" | grep -E '^https?://([^/]*\.)?(example|test|invalid)(/|$)'; then
  fail "the metainfo names an address that does not exist"
fi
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

# The installed program starts as the desktop entry starts it in a session with no D-Bus
# session bus (an X display, no bus address), stays up until it is stopped, and leaves no bus
# behind: libdbus would launch one through the X server (dbus-launch --autolaunch) that outlives
# it. Stopped by its own PID: stopping its process group would stop such a bus too.
. "$(dirname "$0")/../scripts/xvfb.sh"
start_xvfb "$VELLORIN_SANDBOX"
buses() { # the D-Bus daemons and launchers of this sandbox
  local pid
  for pid in $(pgrep -x 'dbus-daemon|dbus-launch' || true); do
    if grep -qzx "VELLORIN_SANDBOX=$VELLORIN_SANDBOX" "/proc/$pid/environ" 2>/dev/null; then
      echo "$pid"
    fi
  done | sort
}
buses >"$root/buses-before"
env -u DBUS_SESSION_BUS_ADDRESS LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$root/usr/bin/$program" \
  >"$root/program.log" 2>&1 &
app=$!
timeout 90 xdotool search --sync --onlyvisible --name '^Vellorin 3$' >/dev/null ||
  fail "the installed program shows no window: $(cat "$root/program.log")"
sleep 1
kill -0 "$app" 2>/dev/null || fail "the installed program ended: $(cat "$root/program.log")"
kill "$app"
wait "$app" || true
left=$(buses | comm -13 "$root/buses-before" - | xargs -r ps -o pid=,args= -p || true)
[ -z "$left" ] || fail "the installed program left a D-Bus session bus running: $left"
echo "package check: $(basename "$deb") ok"
