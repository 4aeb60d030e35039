// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/WideText.h"

namespace vellorin {

// Both conversions call the API twice, once without a buffer to learn the length and once to fill
// a string of that length, while WindowText asks the window itself.
std::wstring Wide(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // The explicit size lets the view lack a terminator and keeps one out of the count: the two
    // bytes of "é" give length 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8(std::wstring_view text) {
    // The API treats a source length of zero as an error.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring WindowText(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // WM_GETTEXT counts the terminator in the buffer size, hence the extra unit.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                        reinterpret_cast<LPARAM>(text.data()));
    // Drops the terminator and any excess, since the reported length may exceed the text: "abc"
    // gets 4 units, copies 3 and ends at size 3.
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

} // namespace vellorin
