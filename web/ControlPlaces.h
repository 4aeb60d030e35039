// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/Layout.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vellorin {

// Returns the window's tab cycle (behaviour/Layout.h) as the page has it: from field A, where
// the keyboard starts: NumEdit1, NumEdit2, RadioGroup1, Edit3, Button1, ComboBox1.
constexpr std::array<layout::Id, layout::TabStops()> PageTabCycle() {
    const auto cycle = layout::TabCycle();
    std::size_t first = 0;
    while (cycle[first] != layout::Id::NumEdit1)
        ++first;
    std::array<layout::Id, layout::TabStops()> page{};
    for (std::size_t place = 0; place < cycle.size(); ++place)
        page[place] = cycle[(first + place) % cycle.size()];
    return page;
}

// The style rules that size the window (Form1's --window-w, --window-h: the client area) and
// place each control of the page's window where behaviour/Layout.h puts it, in the window's
// design pixels: its left and top edges and its size (--x, --y, --w, --h; a label has no size,
// its text's), one rule for the element of each control's name. The page's own elements follow
// it: the decimals box stands in its frame (the frame is placed, ComboBox1Frame), and the
// direction group's items are rows of the page's own, RadioItemPitch apart from the group's
// top, layout::RadioItemIndent in (RadioGroup1Row0, RadioGroup1Row1, …). The build writes them
// into the page's style (PageExport.cpp). Examples: Label1 at (10, 10) gives
// "#Label1{--x:10;--y:10}", Edit3 "#Edit3{--x:8;--y:160;--w:201;--h:24}", the second direction
// item "#RadioGroup1Row1{--x:8;--y:18}".
std::string ControlPlaceRules();

// Returns the ids of the page's controls (each control's element: the decimals box's frame) in
// the page's order: the page's tab cycle (PageTabCycle), each control after the labels that
// name it, and the formula pictures after the number fields, whose numbers they describe. A
// screen reader reads the window in this order, and Tab follows it: Label1, NumEdit1, Label2,
// NumEdit2, Image1, Image2, RadioGroup1, Label3, Edit3, Button1, Label4, ComboBox1Frame.
std::vector<std::string> PageOrder();

// The pitch of the page's direction item rows within their group (each row stands
// layout::RadioItemIndent in from the group's left edge).
inline constexpr int RadioItemPitch = 18;

} // namespace vellorin
