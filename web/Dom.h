// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vellorin {

// The page's elements as the C++ side of the web edition reaches them: each call finds the
// element by its id and does one thing to it (Dom.cpp, over the page text routines of
// ProgramInterface.js). Texts cross as UTF-8 on this side, whole: a NUL byte is a character.

// Sets the page's title.
void SetTitle(std::string_view text);

// Sets a text property of an element (element[property] = text): its value, its textContent;
// an element whose property already holds the text is left as it is (a text drawn with the page
// is not drawn anew).
void SetProperty(std::string_view id, std::string_view property, std::string_view text);

// Puts markup (HTML or SVG, as the program writes it: the formula pictures, the decimals list)
// inside an element, in place of its children: the one way the program writes markup, through
// the page's Trusted Types policy `vellorin3` where the browser has Trusted Types (the page's
// policy names no other; ProgramInterface.js). An element that already holds the same nodes is
// left as it is.
void SetMarkup(std::string_view id, std::string_view markup);

// Sets a true-or-false property of an element (a radio button's checked).
void SetFlag(std::string_view id, std::string_view property, bool value);

// Returns a true-or-false property of an element.
bool Flag(std::string_view id, std::string_view property);

// Returns the value of an input element.
std::string Value(std::string_view id);

// Sets the value of an input element.
void SetValue(std::string_view id, std::string_view text);

// Sets (or, with an empty value, removes) an attribute of an element.
void SetAttribute(std::string_view id, std::string_view name, std::string_view value);

// Gives an element the keyboard.
void Focus(std::string_view id);

// Puts a text field's caret before its first character and scrolls that into view.
void ShowStart(std::string_view id);

// Replaces an element's children with one new paragraph holding text.
void ReplaceWithParagraph(std::string_view id, std::string_view text);

// Calls the page's function `name` (an option the page's script started the program with) with
// two texts.
void CallPage(std::string_view name, std::string_view first, std::string_view second);

} // namespace vellorin
