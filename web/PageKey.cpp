// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/PageKey.h"

#include "behaviour/Utf8.h"

namespace vellorin {

// Compares the length of the name's first character with the whole name: "a" passes, "Enter" does
// not, and an empty name is ruled out first.
bool TypesCharacter(const PageKey& key) {
    return !key.key.empty() && Utf8Prefix(key.key, 1) == key.key.size();
}

std::optional<std::string> ControlCharacter(const PageKey& key) {
    const bool ctrlOnly = key.ctrl && !key.alt && !key.meta;
    if (key.key == "Backspace") return std::string(1, ctrlOnly ? '\x7f' : '\b');
    // Ctrl+C has keyCode 67, which gives 67 - 65 + 1 = 3.
    if (ctrlOnly && key.keyCode >= 'A' && key.keyCode <= 'Z')
        return std::string(1, static_cast<char>(key.keyCode - 'A' + 1));
    return std::nullopt;
}

} // namespace vellorin
