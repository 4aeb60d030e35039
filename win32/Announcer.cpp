// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/Announcer.h"

#include "win32/SystemFunction.h"
#include "win32/WideText.h"

#include <oleauto.h>

#include <string>

namespace vellorin {

namespace {

// UI Automation's NotificationKind_ActionCompleted and NotificationProcessing_ImportantMostRecent.
constexpr int ActionCompleted = 2;
constexpr int ImportantMostRecent = 1;

} // namespace

bool TAnnouncer::Load() {
    if (!looked_) {
        // Set before the lookups, so that a failed search is not repeated with every message.
        looked_ = true;
        hostProvider_ =
            SystemFunctionAs<HostProvider>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
        raise_ = SystemFunctionAs<RaiseNotification>(L"uiautomationcore.dll",
                                                     "UiaRaiseNotificationEvent");
    }
    return hostProvider_ && raise_;
}

void TAnnouncer::Announce(std::string_view message) {
    if (!Load()) return;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider_(window_, &provider)) || !provider) return;
    const std::wstring text = Wide(message);
    // The length is passed in UTF-16 units, so the copy does not depend on a terminator.
    BSTR display = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // Every message carries the same activity id, which lets a newer one supersede an earlier one
    // still waiting to be spoken.
    BSTR activity = SysAllocString(L"Vellorin3.Announcement");
    raise_(provider, ActionCompleted, ImportantMostRecent, display, activity);
    // Both strings and the provider reference belong to this function, so they are released
    // whatever the call returned.
    SysFreeString(display);
    SysFreeString(activity);
    provider->Release();
}

} // namespace vellorin
