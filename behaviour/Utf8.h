// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellorin {

// UTF-8 as the window's texts carry it. A malformed byte decodes as U+FFFD on its own, so every
// text, however broken, walks forward one byte at least per character.

// Returns the character starting at text[at] and moves at past it; requires at < text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& at);

// Appends c, encoded, to text.
void AppendUtf8(std::string& text, char32_t c);

// Returns how many UTF-16 code units text takes: two for a character beyond the BMP, one for any
// other (a malformed byte too, as U+FFFD).
std::size_t Utf16Length(std::string_view text);

// Returns the length in bytes of the first `characters` characters of text (all of it when it
// is shorter).
std::size_t Utf8Prefix(std::string_view text, std::size_t characters);

} // namespace vellorin
