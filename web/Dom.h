// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace vellorin {

// The page's elements as the C++ side of the web edition reaches them, through embind. Texts
// cross as UTF-8 on this side.

// Returns the element of the page with the id `id`.
emscripten::val Element(std::string_view id);

// Returns the value of an input element.
std::string Value(std::string_view id);

// Sets the value of an input element.
void SetValue(std::string_view id, std::string_view text);

// Sets (or, with an empty value, removes) an attribute of an element.
void SetAttribute(std::string_view id, std::string_view name, std::string_view value);

} // namespace vellorin
