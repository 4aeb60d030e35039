// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/Dom.h"

namespace vellorin {

using emscripten::val;

// Reaches the page's elements through embind, looking the id up again at each call, so no handle
// is kept. Views are copied into std::string, which embind turns into JavaScript strings. An id
// not on the page yields null.
val Element(std::string_view id) {
    return val::global("document").call<val>("getElementById", std::string(id));
}

std::string Value(std::string_view id) {
    return Element(id)["value"].as<std::string>();
}

void SetValue(std::string_view id, std::string_view text) {
    Element(id).set("value", std::string(text));
}

void SetAttribute(std::string_view id, std::string_view name, std::string_view value) {
    if (value.empty())
        Element(id).call<void>("removeAttribute", std::string(name));
    else
        Element(id).call<void>("setAttribute", std::string(name), std::string(value));
}

} // namespace vellorin
