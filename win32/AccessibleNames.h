// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <oleacc.h>
#include <windows.h>

#include <map>
#include <string>
#include <string_view>

namespace vellorin {

// The names and descriptions screen readers get for the window's controls. Each control is
// annotated through the system's property service (IAccPropServices::SetHwndPropStr), which
// Windows' UI Automation proxies read, and answers WM_GETOBJECT itself with its system object
// renamed (TAccessibleProxy), for MSAA clients and for systems whose property service stores
// nothing (Wine's).
class TAccessibleNames {
public:
    // Finds the system's property service, where there is one.
    TAccessibleNames();
    ~TAccessibleNames();
    TAccessibleNames(const TAccessibleNames&) = delete;
    TAccessibleNames& operator=(const TAccessibleNames&) = delete;

    // Names control, replacing what it had; an empty description keeps the system's, role 0
    // the control's own role. Screen readers are told of the change. UTF-8.
    void Name(HWND control, std::string_view name, std::string_view description = {},
              long role = 0);

private:
    struct Entry {
        std::wstring name, description;
        long role;
    };
    // Answers WM_GETOBJECT for a named control.
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    // Stores one property of a control with the system's property service.
    void Annotate(HWND control, const MSAAPROPID& property, const std::wstring& text);

    std::map<HWND, Entry> entries_;
    IAccPropServices* services_ = nullptr;
};

} // namespace vellorin
