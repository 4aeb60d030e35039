// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellorin {

// What the window shows before the user's first key: every text, name, picture and list item
// of the page's controls (index.html), from behaviour/Texts.h and the formula pictures, in the
// first direction. The build writes it into the site's page beforehand (PageExport.cpp), so
// that the window is drawn at once, before the program is ready; the program writes the same
// as it starts (TForm1), so that it never depends on what the page came with.
//
// Examples: {"Label1", Text, "", "A"}; {"NumEdit1", Attribute, "maxlength", "250000"};
// {"Image1", Markup, "", "<text …>…</text>…"}.

// The ids of the page's controls that come one for each direction, by direction.
inline constexpr std::string_view DirectionItemIds[] = {"RadioGroup1Item0", "RadioGroup1Item1"};
inline constexpr std::string_view ImageIds[] = {"Image1", "Image2"};

enum class ContentKind {
    Text,      // the element's text
    Markup,    // the element's inside, HTML or SVG as it stands
    Attribute, // an attribute of the element, which the page's markup does not have
};

struct ContentItem {
    std::string id; // the element's id in the page
    ContentKind kind;
    std::string name;  // the attribute's name (Attribute only)
    std::string value; // UTF-8
};

// Returns the window's first content, each element's text or markup at most once.
std::vector<ContentItem> WindowContent();

} // namespace vellorin
