#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears on the web page: the site under the Orca screen reader in Chromium or
# Firefox ESR, in Russian, driven with xdotool. The program's WebAssembly arrives seconds after
# the page, as on a slow network, so that the page has finished loading (and a screen reader has
# decided how to present it) before the program gives field A the keyboard. Then: digits typed
# as soon as field A is announced, the main road, the same result again, the direction changed
# by an arrow, Esc twice, an error box spoken once, and nothing stale once it closes. Orca speaks
# into a file (../screenreader/transcript_speech.py); each step waits for the words it must hear.
# The transcript, with the keys pressed, is left in TRANSCRIPT.
# Usage: tests/web/screen_reader.sh chromium|firefox SITE_DIR TRANSCRIPT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The whole run's limit, below ctest's TIMEOUT for this test.
budget=420
case ${1:-} in
chromium | firefox) ;;
*)
  echo "usage: $0 chromium|firefox SITE_DIR TRANSCRIPT" >&2
  exit 2
  ;;
esac
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$here/../../scripts/sandbox.sh" --display "$budget" "$0" "$@"
fi
browser=$1
site=$2
transcript=$3
# How long one step may take to be heard: generous, since a busy machine starts a browser and
# Orca slowly. Every wait also ends before the whole run's limit.
wait_limit=120
deadline=$((SECONDS + budget - 15))
. "$here/../screenreader/orca_session.sh"
fail() {
  echo "web screen reader, $browser: $*"
  orca_report
  echo "--- the browser"
  tail -20 "$VELLORIN_SANDBOX/browser.log" 2>/dev/null || true
  exit 1
}
# hear_all TEXT...: waits until Orca has said each TEXT, in any order, after what was heard so
# far (a browser may report a focus move before or after the news that comes with it).
hear_all() {
  local from=$heard last=$heard text
  for text in "$@"; do
    heard=$from
    hear "$text"
    [ "$heard" -gt "$last" ] && last=$heard
  done
  heard=$last
}

. "$here/../../scripts/xvfb.sh"
start_openbox
start_orca

/usr/bin/python3 "$here/site_server.py" "$site" 3 >"$VELLORIN_SANDBOX/server.txt" &
server_started() { [ -s "$VELLORIN_SANDBOX/server.txt" ]; }
wait_for "saw the site's server start" server_started
url=$(head -1 "$VELLORIN_SANDBOX/server.txt")
profile=$VELLORIN_SANDBOX/profile
mkdir -p "$profile"
echo "## (the page loads)" >>"$transcript"
case $browser in
chromium)
  # As root, Chromium runs only without its sandbox; nothing but this page is opened. The page's
  # languages are given apart from the browser's own: without its translations (chromium-l10n),
  # --lang alone leaves the page en-US, and the result is spoken with a point.
  chromium --no-sandbox --force-renderer-accessibility --lang=ru --accept-lang=ru \
    --user-data-dir="$profile" \
    --no-first-run --no-default-browser-check --disable-background-networking \
    --disable-component-update --disable-sync --password-store=basic --disable-gpu \
    "$url" >"$VELLORIN_SANDBOX/browser.log" 2>&1 &
  ;;
firefox)
  cat >"$profile/user.js" <<'PREFS'
user_pref("intl.accept_languages", "ru");
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.enabled", false);
PREFS
  GNOME_ACCESSIBILITY=1 firefox-esr --no-remote --profile "$profile" "$url" \
    >"$VELLORIN_SANDBOX/browser.log" 2>&1 &
  ;;
esac

# Typed as soon as field A is announced: the digit reaches the field, not the screen reader's
# keys for moving about a page.
hear "A, модуль запись"
press 3 Return
hear "B, угол в градусах запись"
press 4 Return
hear "Результат: 2,9927 +j 0,2093"

# The same result again is spoken again.
press Return
hear "B, угол в градусах запись 4"
press Return
hear "Результат: 2,9927 +j 0,2093"

# The direction by an arrow key: the screen reader stays out of the way, the direction changes
# and the field is described anew.
press Tab Tab
hear "с показательной в алгебраическую"
direction=$heard
press Down
if [ "$browser" = firefox ]; then
  hear_all "Направление перевода: с алгебраической в показательную" \
    "A, действительная часть запись" "Действительная часть числа в алгебраической форме"
else
  # Chromium reports the caret's arrival in field A before the field's focus, and Orca takes
  # it for the arrow's own move: it says the field's text and description, not its name.
  hear_all "Направление перевода: с алгебраической в показательную" \
    "Действительная часть числа в алгебраической форме"
fi

# Esc twice: each is spoken.
press Escape
hear "Поля очищены"
# In Firefox Orca 43 says it twice (README).
if [ "$browser" = chromium ]; then
  [ "$(said_since "$direction" "Действительная часть числа в алгебраической форме")" = 1 ] ||
    fail "the new direction's description of field A was not said once"
fi
press Escape
hear "Поля очищены"

# An error box, twice: its title and text once each time; after it closes, the keyboard is back
# in the field and nothing said before the box is said again.
error_box() {
  local opened=$heard
  hear_all "vellorin3" "не умещается в диапазон одинарной точности"
  press Return
  hear "B, мнимая часть запись 1"
  [ "$(said_since "$opened" "не умещается")" = 1 ] || fail "the error box was not spoken once"
}
boxes=$heard
echo "## 9 (forty times) Return 1 Return" >>"$transcript"
xdotool type --delay 20 9999999999999999999999999999999999999999
xdotool key --delay 40 Return 1 Return
error_box
press Return
error_box
press Escape
hear "Поля очищены"
[ "$(said_since "$boxes" "Результат")" = 0 ] || fail "an old result was spoken after an error box"
old_direction_unsaid "$direction"
echo "web screen reader, $browser: every step heard"
