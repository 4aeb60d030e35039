#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: the program under the Orca screen reader, in Russian, driven with
# xdotool along the main road (every control by Tab, the direction, 3 Enter 4 Enter, Esc, an
# error box). Orca speaks into a file (screenreader/transcript_speech.py); each step waits for
# the words it must hear. The transcript, with the keys pressed, is left in TRANSCRIPT.
# Usage: tests/screen_reader.sh PROGRAM TRANSCRIPT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$here/../scripts/sandbox.sh" --display 150 "$0" "$@"
fi
program=$1
transcript=$2
: >"$transcript"
export VELLORIN_TRANSCRIPT=$transcript LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru
prefs=$VELLORIN_SANDBOX/orca
mkdir -p "$prefs"
cp "$here/screenreader/user-settings.conf" "$prefs/"

# Debian's Python, which has the accessibility bindings; started through the interpreter, so
# Orca's check for other instances (by process name) neither sees nor stops the host's Orca.
PYTHONPATH=$here/screenreader /usr/bin/python3 /usr/bin/orca --user-prefs "$prefs" \
  --debug-file "$VELLORIN_SANDBOX/orca-debug.log" >"$VELLORIN_SANDBOX/orca.log" 2>&1 &

heard=0 # lines of the transcript already matched
fail() {
  echo "screen reader: $*"
  echo "--- transcript"
  cat "$transcript"
  echo "--- orca"
  tail -20 "$VELLORIN_SANDBOX/orca.log"
  cp "$VELLORIN_SANDBOX/orca-debug.log" "$transcript.orca-debug.log" 2>/dev/null || true
  exit 1
}
# hear TEXT: waits until Orca has said a line containing TEXT after what was heard so far;
# hear -x LINE: a line that is exactly LINE.
hear() {
  local line whole=
  if [ "$1" = -x ]; then whole=-x; shift; fi
  for _ in $(seq 150); do
    line=$(tail -n +"$((heard + 1))" "$transcript" | grep -nF $whole -- "$1" | head -1 |
      cut -d: -f1 || true)
    if [ -n "$line" ]; then
      heard=$((heard + line))
      return 0
    fi
    sleep 0.1
  done
  fail "never heard \"$1\""
}
press() {
  echo "## $*" >>"$transcript"
  xdotool key --delay 40 "$@"
}

. "$here/../scripts/xvfb.sh"
start_openbox
hear "Чтение с экрана включено"
echo "## (the program starts)" >>"$transcript"
"$program" >"$VELLORIN_SANDBOX/program.log" 2>&1 &
hear "Vellorin 3 рамка"
hear "A, модуль текст"
hear "Модуль числа в показательной форме"

press Tab
hear "B, угол в градусах текст"
hear "Угол в градусах; Enter переводит в алгебраическую форму"
press Tab
hear "Направление перевода панель"
hear "с показательной в алгебраическую"
hear "выбрано радио-кнопка"
press Tab
hear "Результаты перевода только для чтения текст"
press Tab
hear "Перевести нажимаемая кнопка"
press Tab
hear "Количество знаков после запятой редактируемое поле со списком"
hear "4"
press Tab
hear "A, модуль текст"

press shift+Tab shift+Tab shift+Tab shift+Tab
hear "с показательной в алгебраическую"
press Down
hear "A, действительная часть текст"
hear "уведомление Направление перевода: с алгебраической в показательную"

# Word navigation at the end of the text: Qt 6.4 alone never answered Orca's query here.
press 3 ctrl+Left
hear -x "3"
press ctrl+Right Return
hear "B, мнимая часть текст"
press 4 Return
hear "A, действительная часть текст"
hear "уведомление Результат: 5,0000 e^ j 53,1301"

press Escape
hear "уведомление Поля очищены"

echo "## 9 (forty times) Return 1 Return" >>"$transcript"
xdotool type --delay 5 9999999999999999999999999999999999999999
xdotool key --delay 40 Return 1 Return
hear "тревога vellorin3"
hear "не умещается в диапазон одинарной точности"
hear "OK нажимаемая кнопка"
press Return
hear "B, мнимая часть текст"

# No step named the decimals box twice.
awk '/^## /{step++} /Количество знаков после запятой/{n[step]++} END {for (s in n) if (n[s] > 1) exit 1}' \
  "$transcript" || fail "the decimals box was named twice in one step"
echo "screen reader: every step heard"
