// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/Texts.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

namespace vellorin {

// The main window's controls, written once for every front end: what each is, its name, where
// it stands and how big it is, its font, its place in the tab cycle, what it shows and what its
// list offers. Each front end builds its controls from this table and lays them out from it, so
// that moving a control, resizing it, reordering the tab cycle or changing a list is one row.
//
// Lengths are design pixels of the client area at 96 dpi: the Win32 window scales them to its
// own density, Qt's device-independent pixels follow the screen's. Texts are texts::'s.
// Everything is constexpr, so that a build step can read the table as well as a window.
namespace layout {

// The client area, 298 x 194.
inline constexpr int ClientWidth = 298;
inline constexpr int ClientHeight = 194;
// The height of each item of the decimals box's open list.
inline constexpr int ListItemHeight = 13;
// How far the direction group's items stand in from the group's left edge.
inline constexpr int RadioItemIndent = 8;

enum class Kind {
    Label,       // a label, sized to its text; names the control `names`
    BoldLabel,   // the same, drawn bold
    Formula,     // a formula picture: one per direction, shown for its direction only
    RadioGroup,  // a captioned group of radio items in one column: the direction
    ResultLine,  // a read-only single-line edit
    Button,      // a push button
    DecimalsBox, // an editable combo box with a drop-down list
    NumberField, // a number entry field (behaviour/NumberField.h)
};

// Tahoma at 11 pixels (8 points), the window's, or at 13 (10 points).
enum class Font { Window, Large };

// Each control, by its row in Controls.
enum class Id {
    Label1,
    Label2,
    Image1,
    RadioGroup1,
    Label3,
    Edit3,
    Button1,
    Label4,
    ComboBox1,
    Image2,
    NumEdit1,
    NumEdit2,
};

struct Rect {
    int left, top, width, height; // a label's width and height are 0: its text's
};

// A control's place in the tab cycle, from 0; NoTab: it never takes the keyboard.
inline constexpr int NoTab = -1;

struct Control {
    Id id;
    std::string_view name; // the control's name: Qt's object name, the page's element id
    Kind kind;
    Rect rect;
    Font font;
    int tab;
    std::string_view text;                   // a label's, a button's, a group's caption
    Id names;                                // the control a label names; any other names itself
    std::span<const std::string_view> items; // a group's items, a box's list, by index
    int selected;                            // the item selected at start, of a group or a box
};

// Creation order, as the components of the window's design; Image1 and Image2 share one place.
// Each row: id, name, kind, {left, top, width, height}, font, place in the tab cycle,
//           then text, the control it names, items, the item selected at start.
// clang-format off
inline constexpr Control Controls[] = {
    {Id::Label1,      "Label1",      Kind::Label,       {10, 10, 0, 0},     Font::Large,  NoTab,
        texts::LabelA,        Id::NumEdit1,    {},                    0},
    {Id::Label2,      "Label2",      Kind::Label,       {10, 35, 0, 0},     Font::Large,  NoTab,
        texts::LabelB,        Id::NumEdit2,    {},                    0},
    {Id::Image1,      "Image1",      Kind::Formula,     {152, 8, 137, 44},  Font::Window, NoTab,
        {},                   Id::Image1,      {},                    0},
    {Id::RadioGroup1, "RadioGroup1", Kind::RadioGroup,  {8, 56, 281, 57},   Font::Large,  0,
        texts::Direction,     Id::RadioGroup1, texts::DirectionItems, 0},
    {Id::Label3,      "Label3",      Kind::BoldLabel,   {72, 140, 0, 0},    Font::Large,  NoTab,
        texts::Results,       Id::Edit3,       {},                    0},
    {Id::Edit3,       "Edit3",       Kind::ResultLine,  {8, 160, 201, 24},  Font::Large,  1,
        {},                   Id::Edit3,       {},                    0},
    {Id::Button1,     "Button1",     Kind::Button,      {216, 160, 75, 25}, Font::Window, 2,
        texts::Convert,       Id::Button1,     {},                    0},
    {Id::Label4,      "Label4",      Kind::Label,       {8, 122, 0, 0},     Font::Large,  NoTab,
        texts::DecimalsLabel, Id::ComboBox1,   {},                    0},
    {Id::ComboBox1,   "ComboBox1",   Kind::DecimalsBox, {232, 120, 57, 21}, Font::Window, 3,
        {},                   Id::ComboBox1,   texts::DecimalsItems,  texts::DecimalsStartItem},
    {Id::Image2,      "Image2",      Kind::Formula,     {152, 8, 137, 44},  Font::Window, NoTab,
        {},                   Id::Image2,      {},                    0},
    {Id::NumEdit1,    "NumEdit1",    Kind::NumberField, {24, 8, 121, 21},   Font::Window, 4,
        {},                   Id::NumEdit1,    {},                    0},
    {Id::NumEdit2,    "NumEdit2",    Kind::NumberField, {24, 32, 121, 21},  Font::Window, 5,
        {},                   Id::NumEdit2,    {},                    0},
};
// clang-format on

inline constexpr std::size_t ControlCount = std::size(Controls);

// Returns the row of a control.
constexpr const Control& Of(Id id) {
    return Controls[static_cast<std::size_t>(id)];
}

// Returns whether a label names a control (a control that is not a label names itself).
constexpr bool IsLabel(const Control& control) {
    return control.kind == Kind::Label || control.kind == Kind::BoldLabel;
}

// Returns the number of controls in the tab cycle.
constexpr std::size_t TabStops() {
    std::size_t stops = 0;
    for (const Control& control : Controls)
        if (control.tab != NoTab) ++stops;
    return stops;
}

// Returns the controls of the tab cycle in its order, from place 0: RadioGroup1, Edit3,
// Button1, ComboBox1, NumEdit1, NumEdit2.
constexpr std::array<Id, TabStops()> TabCycle() {
    std::array<Id, TabStops()> cycle{};
    for (const Control& control : Controls)
        if (control.tab != NoTab) cycle[static_cast<std::size_t>(control.tab)] = control.id;
    return cycle;
}

// Returns every control, ordered as a window whose z-order is its tab order creates them (the
// Win32 window): the controls outside the cycle that name none first (the pictures), then each
// control of the cycle in turn, the label that names it just before it.
constexpr std::array<Id, ControlCount> ZOrder() {
    std::array<Id, ControlCount> order{};
    std::size_t next = 0;
    for (const Control& control : Controls)
        if (control.tab == NoTab && !IsLabel(control)) order[next++] = control.id;
    for (const Id stop : TabCycle()) {
        for (const Control& control : Controls)
            if (IsLabel(control) && control.names == stop) order[next++] = control.id;
        order[next++] = stop;
    }
    return order;
}

// The table's own rules, checked as it compiles.
constexpr bool Consistent() {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const Control& control = Controls[i];
        if (static_cast<std::size_t>(control.id) != i) return false; // rows in Id order
        if (IsLabel(control) != (control.names != control.id)) return false;
        if (IsLabel(control) && Of(control.names).tab == NoTab) return false;
        if (control.tab != NoTab && (control.tab < 0 || control.tab >= int(TabStops())))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (control.tab != NoTab && Controls[j].tab == control.tab) return false;
        if (!control.items.empty() &&
            (control.selected < 0 || control.selected >= int(control.items.size())))
            return false;
    }
    // Every control once in the z-order: no label lost, none twice.
    const auto order = ZOrder();
    for (std::size_t i = 0; i < ControlCount; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (order[i] == order[j]) return false;
    return true;
}
static_assert(Consistent(), "layout::Controls breaks its own rules");

} // namespace layout

} // namespace vellorin
