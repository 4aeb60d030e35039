// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vellorin {

// The page's own text with what only its readers need taken out, so that fewer bytes cross the
// line before the window is drawn; what a browser makes of it is unchanged. Each keeps the line
// that names the licence (it holds "SPDX-License-Identifier").

// Returns a style sheet without its comments. Example: "a { /* x */ b: c; }" gives
// "a {  b: c; }". (A style sheet of the page's own has no "/*" inside a string.)
std::string WithoutStyleComments(std::string_view style);

// Returns a script of the page's own (or a page, for the scripts in it) without its lines that
// hold only a comment ("// …") or nothing, and without any line's indentation. Example:
// "  // note\n  f();\n\n" gives "f();\n". (Such a script has no text that spans lines.)
std::string WithoutCommentLines(std::string_view script);

// Returns a page without its comments ("<!-- … -->"). Example: "<p><!-- x -->a</p>" gives
// "<p>a</p>".
std::string WithoutPageComments(std::string_view page);

} // namespace vellorin
