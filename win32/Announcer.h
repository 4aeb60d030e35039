// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string_view>

namespace vellorin {

// Has screen readers speak a message without moving the focus: a UI Automation notification
// (UiaRaiseNotificationEvent, Windows 10 1709 and later) from the window's host provider. Both
// functions are looked up when the first message comes (win32/SystemFunction.h); where either is
// missing the announcer stays silent.
class TAnnouncer {
public:
    // Announces on behalf of window.
    explicit TAnnouncer(HWND window) : window_(window) {}
    // UTF-8.
    void Announce(std::string_view message);

private:
    using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotification = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text,
                                               BSTR activity);

    // Returns whether both functions are there, looking them up the first time.
    bool Load();

    HWND window_;
    bool looked_ = false;
    HostProvider hostProvider_ = nullptr;
    RaiseNotification raise_ = nullptr;
};

} // namespace vellorin
