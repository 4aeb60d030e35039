// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vellorin {

// Where each control of the page's window stands in the desktop's layout, in the window's
// design pixels: its left and top edges (within the window, or within the direction's group
// for its rows) and its size; a size of 0 leaves it to the control's text. The page's style
// sheet places each control by these (--x, --y, --w, --h); the build writes them into the
// page (PageExport.cpp), one rule for each id, as ControlPlaceRules() gives them.
struct ControlPlace {
    std::string_view id;
    int x, y;
    int width = 0, height = 0;
};

inline constexpr ControlPlace ControlPlaces[] = {
    {"Label1", 10, 10},
    {"NumEdit1", 24, 8, 121, 21},
    {"Label2", 10, 35},
    {"NumEdit2", 24, 32, 121, 21},
    {"Image1", 152, 8, 137, 44},
    {"Image2", 152, 8, 137, 44},
    {"RadioGroup1", 8, 56, 281, 57},
    {"RadioGroup1Row0", 8, 0},
    {"RadioGroup1Row1", 8, 18},
    {"Label3", 72, 140},
    {"Edit3", 8, 160, 201, 24},
    {"Button1", 216, 160, 75, 25},
    {"Label4", 8, 122},
    {"ComboBox1Frame", 232, 120, 57, 21},
};

// Returns the style rules that place every control. Example: {"Label1", 10, 10} gives
// "#Label1{--x:10;--y:10}", {"Edit3", 8, 160, 201, 24} "#Edit3{--x:8;--y:160;--w:201;--h:24}".
std::string ControlPlaceRules();

} // namespace vellorin
