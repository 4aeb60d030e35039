// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/Utf8.h"

namespace vellorin {

// Converts between UTF-8 bytes and code points, and measures text by walking it. Utf16Length and
// Utf8Prefix both step through DecodeUtf8, which moves their position by at least one byte per
// call, so their loops end even on malformed input.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 1) return text[at++];
    // Length 0 means a byte that cannot start a character, such as a lone 0x80; the other test
    // catches a sequence cut off by the end of the text.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask drops the lead's length bits: for E2 82 AC, 0xE2 & 0x0F leaves 2, and two six-bit
    // steps give 0x20AC.
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Skips the lead alone, so C3 41 yields U+FFFD and then "A".
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return c;
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();)
        units += DecodeUtf8(text, at) >= 0x10000 ? 2 : 1;
    return units;
}

std::size_t Utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    // Stops between decoded characters, so a cut at the result does not split a well-formed one.
    for (std::size_t n = 0; n < characters && at < text.size(); ++n)
        DecodeUtf8(text, at);
    return at;
}

} // namespace vellorin
