// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour/ErrorText.h"

#include "behaviour/Utf8.h"

namespace vellorin {

namespace {

// An error message quotes at most this many characters of a text.
constexpr std::size_t QuotedCharacters = 40;

// Capitals and small letters lie a fixed distance apart in each range: П (0x41F) + 0x20 gives п
// (0x43F), Ё (0x401) + 0x50 gives ё (0x451). 0xD7 is left out because it is the multiplication
// sign, not a letter. Characters outside the ranges come back unchanged.
char32_t LowerCase(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20; // Greek
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;               // Cyrillic А..Я
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;               // Cyrillic Ѐ..Џ, Ё among them
    return c;
}

} // namespace

std::string ApplicationTitleFromPath(std::string_view executablePath) {
    // With no slash in the path, find_last_of returns npos, and npos + 1 wraps to 0, so the whole
    // path counts as the name.
    std::string_view name = executablePath.substr(executablePath.find_last_of("/\\") + 1);
    name = name.substr(0, name.find('.'));
    std::string title;
    std::size_t at = 0;
    for (bool first = true; at < name.size(); first = false) {
        const char32_t c = DecodeUtf8(name, at);
        AppendUtf8(title, first ? c : LowerCase(c));
    }
    return title;
}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // The cast matters where char is signed: bytes of non-ASCII UTF-8 letters would compare as
    // negative, and a Russian message would get no full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

std::string Quoted(std::string_view text) {
    const std::size_t cut = Utf8Prefix(text, QuotedCharacters);
    if (cut == text.size()) return std::string(text);
    return std::string(text.substr(0, cut)) + "…";
}

std::string NotAnIntegerMessage(std::string_view text) {
    return "\"" + Quoted(text) + "\" — не целое число";
}

std::string OverflowMessage(std::string_view text) {
    return "Число \"" + Quoted(text) + "\" не умещается в диапазон одинарной точности";
}

} // namespace vellorin
