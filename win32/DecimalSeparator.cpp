// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/DecimalSeparator.h"

#include "behaviour/Separator.h"
#include "win32/WideText.h"

#include <windows.h>

namespace vellorin {

void ReadDecimalSeparator() {
    wchar_t symbol[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    // The separator is one character (a surrogate pair at most).
    const std::wstring_view read(symbol, length > 1 ? static_cast<std::size_t>(length - 1) : 0);
    SetSeparator(Utf8(read.substr(0, read.size() > 0 && IS_HIGH_SURROGATE(read[0]) ? 2 : 1)));
}

} // namespace vellorin
