#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: the program under the Orca screen reader, in Russian, driven with
# xdotool along the main road (every control by Tab, the direction, 3 Enter 4 Enter, the
# decimals box on two visits and after an error box, Esc, an error box) and through two pastes:
# 200 000 digits read back by flat review, and a value with emoji read whole. Orca speaks into a
# file (screenreader/transcript_speech.py); each step waits for the words it must hear. The
# transcript, with the keys pressed, is left in TRANSCRIPT.
# Usage: tests/screen_reader.sh PROGRAM TRANSCRIPT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The whole run's limit, below ctest's TIMEOUT for this test.
budget=420
if [ -z "${VELLORIN_SANDBOX:-}" ]; then
  exec "$here/../scripts/sandbox.sh" --display "$budget" "$0" "$@"
fi
program=$1
transcript=$2
# How long one step may take to be heard: generous, since the machine may be busy, and longer
# for a sanitizer build, whose program starts and answers several times slower. Every wait
# also ends before the whole run's limit, so that a failure is reported, not cut off.
# The long paste is 200 000 digits, as users paste. A sanitizer build pastes 20 000: there Qt's
# own drawing of 200 000 digits, at every blink of the caret, keeps the program too busy to
# answer Orca in time, and 20 000 still take minutes to review where each character's box is
# measured from the text's start.
wait_limit=90
digits=200000
# grep reads all of ldd's output: a grep -q would stop at its match, cut ldd off, and under
# pipefail the sanitizer build would now and then go unseen.
if ldd "$program" | grep -E 'lib(a|ub|t)san' >/dev/null; then
  wait_limit=150
  digits=20000
fi
deadline=$((SECONDS + budget - 15))
# Every Orca test's settings, the waits for what it says (screenreader/orca_session.sh).
. "$here/screenreader/orca_session.sh"
fail() {
  echo "screen reader: $*"
  orca_report
  echo "--- the program"
  tail -20 "$VELLORIN_SANDBOX/program.log" 2>/dev/null || true
  exit 1
}
. "$here/selection.sh"
# clipboard FILE: puts the text of FILE on the clipboard, as if copied in another program.
clipboard() {
  offer_file clipboard "$1"
}
# paste: pastes the clipboard into the focused field through its context menu's "В&ставить".
paste() {
  context_menu press Cyrillic_es
}

. "$here/../scripts/xvfb.sh"
start_openbox
start_orca
echo "## (the program starts)" >>"$transcript"
# The menu's «с» on a key of its own before the program reads the keyboard (see the script).
/usr/bin/python3 "$here/bind_keysyms.py" Cyrillic_es
"$program" >"$VELLORIN_SANDBOX/program.log" 2>&1 &
hear "Vellorin 3 рамка"
hear "A, модуль текст"
hear "Модуль числа в показательной форме"

press Tab
hear "B, угол в градусах текст"
hear "Угол в градусах; Enter переводит в алгебраическую форму"
press Tab
hear "Направление перевода панель"
hear_in_order "с показательной в алгебраическую" "выбрано радио-кнопка"
press Tab
hear "Результаты перевода только для чтения текст"
press Tab
# A push button: Orca 43 says "нажимаемая кнопка", Orca 48 "кнопка".
hear_in_order "Перевести" "кнопка"
press Tab
hear_in_order "Количество знаков после запятой" "редактируемое поле со списком"
hear "4"
press Tab
hear "A, модуль текст"

press shift+Tab shift+Tab shift+Tab shift+Tab
hear "с показательной в алгебраическую"
press Down
direction=$heard
hear "A, действительная часть текст"
hear_in_order "уведомление" "Направление перевода: с алгебраической в показательную"

# Word navigation at the end of the text: Qt 6.4 alone never answered Orca's query here.
press 3 ctrl+Left
hear -x "3"
press ctrl+Right Return
hear "B, мнимая часть текст"
press 4 Return
hear "A, действительная часть текст"
hear_in_order "уведомление" "Результат: 5,0000 e^ j 53,1301"

# The decimals box speaks its caret moves on every visit: Qt reported its focus on the box
# alone, and from the second visit on Orca took its text for unfocused and said nothing. A count
# typed into it converts and keeps the keyboard there.
press shift+Tab
hear_in_order "Количество знаков после запятой" "редактируемое поле со списком"
press Home
hear -x "4"
press 5
hear_in_order "уведомление" "Результат: 5,000000000000000000 e^ j 53,13010235415598"
press Tab
hear "A, действительная часть текст"
press shift+Tab
hear_in_order "Количество знаков после запятой" "редактируемое поле со списком"
press Home
hear -x "5"
press Right
hear -x "4"
# An error box raised from the box hands the focus back to it, and it still speaks.
press x
hear "тревога vellorin3"
hear "не целое число"
press Return
hear_in_order "Количество знаков после запятой" "редактируемое поле со списком"
press Home
hear -x "5"
press Right
hear -x "x"
press ctrl+a 4
hear_in_order "уведомление" "Результат: 5,0000 e^ j 53,1301"
press Tab
hear "A, действительная часть текст"

press Escape
hear_in_order "уведомление" "Поля очищены"

echo "## 9 (forty times) Return 1 Return" >>"$transcript"
xdotool type --delay 5 9999999999999999999999999999999999999999
xdotool key --delay 40 Return 1 Return
hear "тревога vellorin3"
hear "не умещается в диапазон одинарной точности"
hear_in_order "OK" "кнопка"
press Return
hear "B, мнимая часть текст"

# 200 000 digits pasted into field A, then flat review's current line (KP_8): each character's
# box once cost a measure of the text before it, and the program froze for hours.
press Escape
hear_in_order "уведомление" "Поля очищены"
head -c "$digits" /dev/zero | tr '\0' 7 >"$VELLORIN_SANDBOX/digits.txt"
clipboard "$VELLORIN_SANDBOX/digits.txt"
paste
press KP_Up
hear "$(head -c 1000 "$VELLORIN_SANDBOX/digits.txt")"
heard_whole "$VELLORIN_SANDBOX/digits.txt" || fail "flat review read the $digits digits short"
# Its current word (KP_5): Orca 43 says a word of one repeated digit as the count of it, Orca 48
# says the word itself, whole.
press KP_Begin
hear_any "$digits символов 7" "$(head -c 1000 "$VELLORIN_SANDBOX/digits.txt")"
[ "$heard_text" = "$digits символов 7" ] || heard_whole "$VELLORIN_SANDBOX/digits.txt" ||
  fail "flat review's word was read short"

# A value with emoji is read whole: offsets counted UTF-16 units, and Orca's reading fell one
# character short for each emoji.
press Tab
hear "B, мнимая часть текст"
{
  printf '1 %.0s' $(seq 500)
  printf '\360\237\230\200\360\237\230\200 end'
} >"$VELLORIN_SANDBOX/emoji.txt"
clipboard "$VELLORIN_SANDBOX/emoji.txt"
paste
press shift+Tab
hear "A, действительная часть текст"
press Tab
hear "B, мнимая часть текст"
hear "1 1 1"
heard_whole "$VELLORIN_SANDBOX/emoji.txt" ||
  fail "the value with emoji was read short: ...$(heard_line | tail -c 40)"

# Flat review's current character (KP_2) in a long text: Orca asks for the box of each character
# of the current word, one call at a time, twice over, and each box once laid the whole text out
# again. The text is as long as the first paste; its last word, where the caret stands, is a
# hundredth of it, since even at no cost to the program each box is a round trip over the bus.
press Escape
hear_in_order "уведомление" "Поля очищены"
word=$((digits / 100))
{
  head -c "$((digits - word - 1))" /dev/zero | tr '\0' 7
  printf ' '
  head -c "$word" /dev/zero | tr '\0' 8
} >"$VELLORIN_SANDBOX/words.txt"
clipboard "$VELLORIN_SANDBOX/words.txt"
paste
press Left
hear -x 8
press KP_Up
hear "$(head -c 1000 "$VELLORIN_SANDBOX/words.txt")"
press KP_Begin
hear_any "$word символов 8" "$(tail -c "$word" "$VELLORIN_SANDBOX/words.txt")"
press KP_Down
hear -x 8

# No step named the decimals box twice.
awk '/^## /{step++} /Количество знаков после запятой/{n[step]++} END {for (s in n) if (n[s] > 1) exit 1}' \
  "$transcript" || fail "the decimals box was named twice in one step"
old_direction_unsaid "$direction"
echo "screen reader: every step heard"
