// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

namespace vellorin {

// A captioned group of radio items in one column: a BS_GROUPBOX and one BS_AUTORADIOBUTTON per
// item, siblings in the parent's z-order. Click is raised when a different item becomes
// selected, by the mouse or by the arrow keys (which wrap round); clicking the selected item
// raises nothing.
class TRadioGroup {
public:
    // Creates the box and its items as children of parent; item i gets the id firstId + i.
    TRadioGroup(HWND parent, int firstId, std::string_view caption,
                const std::vector<std::string_view>& items, std::function<void()> click);
    TRadioGroup(const TRadioGroup&) = delete;
    TRadioGroup& operator=(const TRadioGroup&) = delete;

    // The group box and the items, by index.
    HWND Box() const { return box_; }
    HWND Item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    int Count() const { return static_cast<int>(items_.size()); }
    // Returns the selected item's index, -1 when none is.
    int ItemIndex() const;
    // Selects an item without raising Click.
    void SetItemIndex(int index);
    // Returns whether a WM_COMMAND came from one of the items, and handles it.
    bool Command(HWND from, WORD code);
    // Places the box at a rectangle of the parent's client area; the items share the room
    // under the caption. captionHeight is the caption's in pixels.
    void Place(const RECT& box, int captionHeight, int indent);
    // Sets the font of the caption and of the items.
    void SetFont(HFONT font);

private:
    // The arrow keys on an item.
    static LRESULT CALLBACK ItemProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR self);
    // Selects item `index`, gives it the keyboard and raises Click if the selection changed.
    void Select(int index);
    // Raises Click if the selection is not the one it was last raised for.
    void Changed();
    // Puts the group's tab stop on the selected item.
    void UpdateTabStops();

    HWND box_;
    std::vector<HWND> items_;
    std::function<void()> click_;
    int last_ = -1; // the selection Click was last raised for
};

} // namespace vellorin
