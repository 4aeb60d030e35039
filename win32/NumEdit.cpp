// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/NumEdit.h"

#include "behaviour/NumberField.h"
#include "behaviour/Separator.h"
#include "platform/NumericText.h"
#include "win32/WideText.h"

#include <commctrl.h>
#include <imm.h>

#include <cwchar>
#include <optional>
#include <utility>

namespace vellorin {

namespace {

constexpr UINT_PTR SubclassId = 1;

bool ControlHeld() {
    return (GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_MENU) & 0x8000);
}

// Returns whether the clipboard holds text, and the text in `text`.
bool ClipboardText(HWND owner, std::wstring& text) {
    if (!OpenClipboard(owner)) return false;
    bool found = false;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            text.assign(characters, wcsnlen(characters, GlobalSize(data) / sizeof(wchar_t)));
            found = true;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return found;
}

} // namespace

TNumEdit::TNumEdit(HWND parent, int id, KeyDownHandler keyDown)
    : hwnd_(CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 0, 0, 0,
                            0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr)),
      keyDown_(std::move(keyDown)) {
    // Typing stops at the longest text; a paste past it is refused whole (Paste).
    SendMessageW(hwnd_, EM_SETLIMITTEXT, MaxFieldLength, 0);
    // Composed input would bypass the keystroke filter.
    ImmAssociateContextEx(hwnd_, nullptr, 0);
    SetWindowSubclass(hwnd_, SubclassProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
}

std::string TNumEdit::Text() const {
    return Utf8(WindowText(hwnd_));
}

void TNumEdit::SetText(std::string_view text) {
    SetWindowTextW(hwnd_, Wide(text).c_str());
}

float TNumEdit::Numb() {
    const FieldNumber number = ReadFieldNumber(Text(), CurrentSeparator());
    if (number.clearField) SetText("");
    return number.value;
}

void TNumEdit::SetNumb(float value) {
    numb_ = value;
    SetText(FormatGeneral(value, CurrentSeparator()));
}

LRESULT CALLBACK TNumEdit::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR self) {
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, SubclassProc, SubclassId);
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    return reinterpret_cast<TNumEdit*>(self)->HandleMessage(message, wParam, lParam);
}

LRESULT TNumEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE: {
        // The dialog keys of the message loop would take Enter and Esc from the field.
        LRESULT code = DefSubclassProc(hwnd_, message, wParam, lParam);
        if (const auto* msg = reinterpret_cast<const MSG*>(lParam);
            msg && msg->message == WM_KEYDOWN &&
            (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_KEYDOWN:
        keypadDecimal_ = wParam == VK_DECIMAL;
        keyDown_(static_cast<int>(wParam));
        // Enter and Esc have done their work in the handler; Wine's EDIT selects all on
        // Ctrl+A at key-down, where Windows does it for the control character the filter
        // refuses.
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) return 0;
        if (wParam == 'A' && ControlHeld()) return 0;
        // The EDIT pastes on Shift+Insert without a WM_PASTE.
        if (wParam == VK_INSERT && (GetKeyState(VK_SHIFT) & 0x8000) &&
            !(GetKeyState(VK_CONTROL) & 0x8000)) {
            Paste();
            return 0;
        }
        break;
    case WM_CHAR:
        if (!FilterCharacter(static_cast<wchar_t>(wParam))) return 0;
        break;
    case WM_PASTE:
        Paste();
        return 0;
    case WM_SETTEXT:
    case EM_REPLACESEL:
        return PutIncoming(message, wParam, lParam);
    default:
        break;
    }
    return DefSubclassProc(hwnd_, message, wParam, lParam);
}

bool TNumEdit::FilterCharacter(wchar_t typed) {
    const std::string& separator = CurrentSeparator();
    const bool keypad = keypadDecimal_;
    keypadDecimal_ = false;
    // The keypad's decimal key types the separator in force, whatever the layout puts there.
    const std::string character = keypad ? separator : Utf8(std::wstring_view(&typed, 1));
    if (!AcceptsCharacter(Text(), character, separator)) return false;
    if (keypad && character != Utf8(std::wstring_view(&typed, 1))) {
        SendMessageW(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(separator).c_str()));
        return false;
    }
    return true;
}

void TNumEdit::Paste() {
    std::wstring clipboard;
    if (!ClipboardText(hwnd_, clipboard)) return;
    // As the EDIT's own paste: the selection replaced, undoable, the caret after it.
    SendMessageW(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(clipboard.c_str()));
}

LRESULT TNumEdit::PutIncoming(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* text = reinterpret_cast<const wchar_t*>(lParam);
    const auto length = static_cast<std::size_t>(GetWindowTextLengthW(hwnd_));
    std::size_t replaced = length;
    if (message == EM_REPLACESEL) {
        DWORD start = 0, end = 0;
        SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        replaced = end - start;
    }
    const std::string arriving = Utf8(text ? std::wstring_view(text) : std::wstring_view());
    // The EDIT would keep the start of a text past its limit (or, from WM_SETTEXT on Windows,
    // take it whole), and its line breaks.
    const std::optional<std::string_view> put = IncomingText(length, replaced, arriving);
    if (!put) return message == WM_SETTEXT ? FALSE : 0;
    const std::wstring kept = Wide(*put);
    return DefSubclassProc(hwnd_, message, wParam, reinterpret_cast<LPARAM>(kept.c_str()));
}

} // namespace vellorin
