// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/Minify.h"

namespace vellorin {

namespace {

// Strips comments in two ways: a search for pairs of delimiters, shared by style sheets and pages,
// and a pass line by line for scripts. Neither parses the language, so a delimiter inside a string
// counts as a real one. Both keep a comment that holds this marker.
constexpr std::string_view Licence = "SPDX-License-Identifier";

// Returns text with every stretch from `open` to the next `close` taken out, unless it names
// the licence.
std::string WithoutStretches(std::string_view text, std::string_view open, std::string_view close) {
    std::string kept;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t start = text.find(open, from);
        if (start == std::string_view::npos) break;
        const std::size_t end = text.find(close, start + open.size());
        // An opening that is not closed ends the loop, and everything from `from` on is kept.
        if (end == std::string_view::npos) break;
        const std::size_t after = end + close.size();
        kept += text.substr(from, start - from);
        const std::string_view stretch = text.substr(start, after - start);
        if (stretch.find(Licence) != std::string_view::npos) kept += stretch;
        from = after;
    }
    kept += text.substr(from);
    return kept;
}

} // namespace

std::string WithoutStyleComments(std::string_view style) {
    return WithoutStretches(style, "/*", "*/");
}

std::string WithoutCommentLines(std::string_view script) {
    std::string kept;
    std::size_t from = 0;
    while (from < script.size()) {
        std::size_t end = script.find('\n', from);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(from, end - from);
        // After a last line without '\n' this is size + 1, which ends the loop before it is used
        // as a position.
        from = end + 1;
        const std::size_t text = line.find_first_not_of(" \t\r");
        if (text == std::string_view::npos) continue;
        line.remove_prefix(text);
        if (line.substr(0, 2) == "//" && line.find(Licence) == std::string_view::npos) continue;
        kept += line;
        kept += '\n';
    }
    return kept;
}

std::string WithoutPageComments(std::string_view page) {
    return WithoutStretches(page, "<!--", "-->");
}

} // namespace vellorin
