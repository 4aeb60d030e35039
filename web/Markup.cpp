// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/Markup.h"

namespace vellorin {

// Copies the text byte by byte, swapping four characters for references. The bytes of a multi-byte
// UTF-8 character match no case and pass unchanged, as does an apostrophe.
std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace vellorin
