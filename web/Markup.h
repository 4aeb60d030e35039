// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vellorin {

// Returns `text` as HTML and SVG write it in an element or a quoted attribute: & < > " as
// references. Example: HtmlEscaped("a<\"b\">") is "a&lt;&quot;b&quot;&gt;".
std::string HtmlEscaped(std::string_view text);

} // namespace vellorin
