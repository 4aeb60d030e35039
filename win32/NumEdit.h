// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace vellorin {

// A single-line EDIT that lets the keyboard type only what can make up a decimal number
// (AcceptsCharacter) and reads its text as a single-precision number (ReadFieldNumber).
// Every key goes first to the key-down handler with its virtual key, then its character to the
// filter, then to the EDIT. Text that arrives otherwise is not filtered: a paste (the context
// menu, Shift+Insert), a WM_SETTEXT or an EM_REPLACESEL (the window's own, or another
// program's: an assistive tool's "set value" reaches the EDIT so) goes in as IncomingText says,
// its first line or nothing. The EDIT takes no drop.
class TNumEdit {
public:
    using KeyDownHandler = std::function<void(int virtualKey)>;

    // Creates the field as a child of parent with the control id `id`.
    TNumEdit(HWND parent, int id, KeyDownHandler keyDown);
    TNumEdit(const TNumEdit&) = delete;
    TNumEdit& operator=(const TNumEdit&) = delete;

    HWND Handle() const { return hwnd_; }
    // Returns the field's text, UTF-8.
    std::string Text() const;
    // Replaces the field's text (unfiltered; through PutIncoming, as a paste).
    void SetText(std::string_view text);
    // Returns the text as a single-precision number; unparsable text is cleared and reads as 0.
    // Throws EOverflow, leaving the text, when the value lies beyond the single range.
    float Numb();
    // Stores value and shows it in the general format, as the field's published value.
    void SetNumb(float value);

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    // The key-down handler, then the filter, then the EDIT.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Returns whether the filter lets the character of a WM_CHAR in; inserts the separator
    // itself when the keypad's decimal key typed another character.
    bool FilterCharacter(wchar_t typed);
    // Replaces the selection with the clipboard's text (through PutIncoming), the caret after
    // it; an empty or non-text clipboard changes nothing.
    void Paste();
    // Hands a WM_SETTEXT or an EM_REPLACESEL to the EDIT with what IncomingText keeps of its
    // text, or refuses it whole (returning FALSE, or 0) where the field would grow too long.
    LRESULT PutIncoming(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_;
    KeyDownHandler keyDown_;
    float numb_ = 0;             // the value last written through SetNumb
    bool keypadDecimal_ = false; // the character about to arrive comes from the keypad's "."
};

} // namespace vellorin
