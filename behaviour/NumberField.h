// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vellorin {

// The two rules of a number field, for every front end's field class: what the keyboard may
// type into it, and how its text reads as a number. Texts are UTF-8.

// Returns whether the keystroke filter lets the character `typed` into a field holding `text`,
// with `separator` the decimal separator in force:
//   Backspace (8) and Enter (13): yes;  "0".."9": yes;
//   "-": only into an empty field (the whole text counts, not the caret or a selection);
//   the separator: only while the text does not contain it (a selection counts too);
//   anything else, every other control character (Ctrl+A, Ctrl+C, Ctrl+V, DEL …) included: no.
// Text that arrives otherwise (pasted, dropped, set by another program) is not filtered; it goes
// through IncomingText.
bool AcceptsCharacter(std::string_view text, std::string_view typed, std::string_view separator);

// Returns what a paste (or a drop) puts into a field, which holds one line: the pasted text up to
// its first line break (CR or LF), whatever follows dropped; the rest is not filtered.
//   "12\n34" -> "12";  "12\r\n" -> "12";  "\n12" -> "";  "1,5e2 " -> "1,5e2 ".
// A value copied from a spreadsheet cell or a line of a text file comes with its line break; a
// paste of several lines keeps the first, as a single-line field of the system would.
std::string_view PastedText(std::string_view pasted);

// The longest text a number field holds, in UTF-16 code units (each front end's own count of a
// field's text: Qt's QString, the Windows EDIT, the browser's input): far above any number typed
// or pasted in use, so that a pasted 200 000 digits is read whole. A field that held millions of
// characters took a second or more for each key and each paint, in every toolkit tried.
constexpr std::size_t MaxFieldLength = 250000;

// Returns whether an edit that puts `inserted` code units in place of `replaced` ones of a field
// holding `length` keeps it within MaxFieldLength, or does not lengthen it. An edit that does
// neither is refused whole (the field keeps its text, the edit is not cut to fit), so that no
// number is cut short into another:
//   (0, 0, 250 000) -> yes;  (0, 0, 250 001) -> no;  (250 000, 0, 1) -> no;
//   (250 000, 1, 1) -> yes (a digit typed over a selected one);  (12, 12, 250 000) -> yes.
bool EditFits(std::size_t length, std::size_t replaced, std::size_t inserted);

// Returns what an edit that brings text into a field other than by a typed key puts in place of
// `replaced` of the `length` UTF-16 code units the field holds: the first line of `arriving`
// (PastedText), when the field then keeps within MaxFieldLength (EditFits, counting that line in
// UTF-16 code units); nothing when it does not, and the edit is then refused whole. Every way of
// text into a number field but the keyboard's goes through here, in every front end: a paste, a
// drop, an accessibility tool's editing calls (AT-SPI's EditableText; an IAccessible or UI
// Automation value), another program's WM_SETTEXT.
//   (0, 0, "12\n34") -> "12";  (2, 2, "5") -> "5";  (0, 0, 250 001 digits) -> refused;
//   (0, 0, "12\n" followed by 250 001 digits) -> "12": only the first line counts;
//   (250 000, 1, "😀") -> refused: a character beyond the BMP is two code units.
std::optional<std::string_view> IncomingText(std::size_t length, std::size_t replaced,
                                             std::string_view arriving);

// What reading a field's number did.
struct FieldNumber {
    float value;
    bool clearField; // the text was not a number: the field is to be emptied, and reads 0
};

// Returns the single-precision value of a field's text (ParseNumber's grammar); a text that is
// not a number reads as 0 and asks for the field to be cleared.
// Throws EOverflow, quoting the text, when the value lies beyond the single range; the text
// then stays.
FieldNumber ReadFieldNumber(std::string_view text, std::string_view separator);

} // namespace vellorin
