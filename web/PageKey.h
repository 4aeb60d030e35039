// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellorin {

// A key as the page's keydown event gives it: its name (KeyboardEvent.key: "a", "Enter",
// "Backspace"), where it lies (code: "NumpadDecimal"), Windows' virtual-key code (keyCode, as
// the key-down handlers number the keys: Enter 13, Esc 27) and the modifiers held.
struct PageKey {
    std::string key, code;
    int keyCode = 0;
    bool shift = false, ctrl = false, alt = false, meta = false, composing = false;
};

// The keys besides those that type a character that the page keeps while the program is not
// ready (the page's head, index.html, which the build gives them), for the program to type once
// it is: the keys the window acts on, and those that edit a field or move its caret. Others
// (F5, F11 …) stay the browser's.
inline constexpr std::string_view KeptKeys[] = {"Enter",     "Escape",    "Tab",        "Backspace",
                                                "Delete",    "ArrowLeft", "ArrowRight", "ArrowUp",
                                                "ArrowDown", "Home",      "End"};

// Returns whether the key's name is one character (it types it).
bool TypesCharacter(const PageKey& key);

// Returns the control character a key types, as the desktop's keyboard delivers it: with Ctrl
// alone held, Ctrl+A … Ctrl+Z give 1 … 26 in any layout (by keyCode) and Ctrl+Backspace DEL;
// Backspace otherwise BS (8); nothing for any other key.
std::optional<std::string> ControlCharacter(const PageKey& key);

} // namespace vellorin
