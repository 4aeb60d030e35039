// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vellorin {

// The boundary between the behaviour's UTF-8 and the Win32 API's UTF-16.

// Returns text as UTF-16; a malformed byte becomes U+FFFD.
std::wstring Wide(std::string_view text);

// Returns text as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view text);

// Returns the whole text of a window (WM_GETTEXT), however long.
std::wstring WindowText(HWND window);

} // namespace vellorin
