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
// filter, then to the EDIT. A paste (the context menu, Shift+Insert) is not filtered: it puts the
// clipboard's text through PastedText in place of the selection.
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
    // Replaces the field's text (unfiltered, as a paste would).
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
    // Replaces the selection with what PastedText keeps of the clipboard's text, the caret after
    // it; an empty or non-text clipboard changes nothing.
    void Paste();

    HWND hwnd_;
    KeyDownHandler keyDown_;
    float numb_ = 0;             // the value last written through SetNumb
    bool keypadDecimal_ = false; // the character about to arrive comes from the keypad's "."
};

} // namespace vellorin
