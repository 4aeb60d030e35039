// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/RadioGroup.h"

#include "win32/WideText.h"

#include <commctrl.h>

#include <utility>

namespace vellorin {

namespace {

// Builds a column of native radio buttons and reduces mouse and keyboard selection to one
// callback. Clicks reach the parent as WM_COMMAND and come in through Command; arrow keys are
// caught by the subclass procedure ItemProc and go through Select. Both end in Changed, which
// compares the buttons' state with last_ and calls back only on a difference. Each item's subclass
// holds the group's address, so the group must outlive its items.
constexpr UINT_PTR SubclassId = 1;

HMENU ControlId(int id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

} // namespace

// The box takes the id before firstId, which must be free: with 101 and two items the box is 100
// and the items are 101 and 102.
TRadioGroup::TRadioGroup(HWND parent, int firstId, std::string_view caption,
                         const std::vector<std::string_view>& items, std::function<void()> click)
    : box_(CreateWindowExW(0, L"BUTTON", Wide(caption).c_str(),
                           WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX, 0, 0, 0, 0, parent,
                           ControlId(firstId - 1), GetModuleHandleW(nullptr), nullptr)),
      click_(std::move(click)) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item opens the group the arrow keys move in; the button keeps the tab stop
        // on the selected item.
        const DWORD style =
            WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0);
        // The group runs to the next sibling with WS_GROUP, so the control created after the last
        // item needs that style.
        HWND item = CreateWindowExW(0, L"BUTTON", Wide(items[i]).c_str(), style, 0, 0, 0, 0, parent,
                                    ControlId(firstId + static_cast<int>(i)),
                                    GetModuleHandleW(nullptr), nullptr);
        SetWindowSubclass(item, ItemProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
        items_.push_back(item);
    }
}

// The buttons themselves hold the selection, so it is asked of them each time.
int TRadioGroup::ItemIndex() const {
    for (int i = 0; i < Count(); ++i)
        if (SendMessageW(Item(i), BM_GETCHECK, 0, 0) == BST_CHECKED) return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    // BM_SETCHECK does not clear the other items, so each is set. An index out of range, such as
    // -1, clears them all.
    for (int i = 0; i < Count(); ++i)
        SendMessageW(Item(i), BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    UpdateTabStops();
    // Without this, a later click on the item set here would count as a change.
    last_ = ItemIndex();
}

void TRadioGroup::UpdateTabStops() {
    // Tab enters the group on the selected item (on the first while none is selected).
    const int selected = ItemIndex();
    for (int i = 0; i < Count(); ++i) {
        const LONG_PTR style = GetWindowLongPtrW(Item(i), GWL_STYLE);
        const bool stop = i == (selected < 0 ? 0 : selected);
        SetWindowLongPtrW(Item(i), GWL_STYLE, stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
}

// Returns true for any notification from an item, so the caller looks no further. By BN_CLICKED
// the automatic button has already moved the check mark, and Changed reads the new selection.
bool TRadioGroup::Command(HWND from, WORD code) {
    for (HWND item : items_) {
        if (item != from) continue;
        if (code == BN_CLICKED) Changed();
        return true;
    }
    return false;
}

void TRadioGroup::Changed() {
    UpdateTabStops();
    const int index = ItemIndex();
    if (index == last_) return;
    // Stored before the callback, so that a call back into the group compares with the new
    // selection.
    last_ = index;
    click_();
}

void TRadioGroup::Select(int index) {
    for (int i = 0; i < Count(); ++i)
        SendMessageW(Item(i), BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    // The check marks are set before the focus moves, so a BN_CLICKED sent on the way finds the
    // new selection; the Changed below then has nothing left to raise.
    SetFocus(Item(index));
    Changed();
}

LRESULT CALLBACK TRadioGroup::ItemProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self) {
    auto* group = reinterpret_cast<TRadioGroup*>(self);
    switch (message) {
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, ItemProc, SubclassId);
        break;
    case WM_GETDLGCODE:
        // Without this the dialog keys would take the arrows, and WM_KEYDOWN would not get here.
        return DefSubclassProc(hwnd, message, wParam, lParam) | DLGC_WANTARROWS;
    case WM_KEYDOWN: {
        // The arrow keys move to the neighbouring item, wrapping round, and select it.
        const int step = (wParam == VK_DOWN || wParam == VK_RIGHT) ? 1
                         : (wParam == VK_UP || wParam == VK_LEFT)  ? -1
                                                                   : 0;
        int current = -1;
        for (int i = 0; i < group->Count(); ++i)
            if (group->Item(i) == hwnd) current = i;
        if (step != 0 && current >= 0) {
            // Adding the count keeps the remainder from going negative: with two items, up from
            // item 0 gives (0 - 1 + 2) % 2 = 1.
            group->Select((current + step + group->Count()) % group->Count());
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void TRadioGroup::Place(const RECT& box, int captionHeight, int indent) {
    SetWindowPos(box_, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const int count = Count();
    // Guards the division by count below.
    if (count == 0) return;
    const int top = box.top + captionHeight;
    // Half an indent stays free at the bottom. A box from 56 to 113 with caption 18 and indent 8
    // gives (113 - 4 - 74) / 2 = 17 a row, at 74 and 91.
    const int rowHeight = (box.bottom - indent / 2 - top) / count;
    for (int i = 0; i < count; ++i)
        SetWindowPos(Item(i), nullptr, box.left + indent, top + i * rowHeight,
                     box.right - box.left - indent - indent / 2, rowHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

// The controls use the caller's font without owning it, so it must exist until another is set.
void TRadioGroup::SetFont(HFONT font) {
    SendMessageW(box_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    for (HWND item : items_)
        SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

} // namespace vellorin
