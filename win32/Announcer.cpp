// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/Announcer.h"

#include "win32/WideText.h"

#include <oleauto.h>

#include <string>

namespace vellorin {

namespace {

// UI Automation's NotificationKind_ActionCompleted and NotificationProcessing_ImportantMostRecent.
constexpr int ActionCompleted = 2;
constexpr int ImportantMostRecent = 1;

// Returns null where the library lacks the function. Function must match the export's signature
// and calling convention, as the cast checks neither.
template <class Function> Function Find(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

} // namespace

TAnnouncer::~TAnnouncer() {
    // hostProvider_ and raise_ point into this library and are dead once it is freed.
    if (library_) FreeLibrary(library_);
}

bool TAnnouncer::Load() {
    if (!looked_) {
        // Set before the attempt, so a failed search is not repeated at each announcement.
        looked_ = true;
        library_ = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (library_) {
            hostProvider_ = Find<HostProvider>(library_, "UiaHostProviderFromHwnd");
            raise_ = Find<RaiseNotification>(library_, "UiaRaiseNotificationEvent");
        }
    }
    // Both functions are needed; a system that has only one counts as having none, and Announce
    // then stays silent.
    return hostProvider_ && raise_;
}

void TAnnouncer::Announce(std::string_view message) {
    if (!Load()) return;
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider_(window_, &provider)) || !provider) return;
    const std::wstring text = Wide(message);
    // The strings stay this method's own, so they are freed after the call, whatever it returned.
    BSTR display = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    BSTR activity = SysAllocString(L"Vellorin3.Announcement");
    raise_(provider, ActionCompleted, ImportantMostRecent, display, activity);
    SysFreeString(display);
    SysFreeString(activity);
    provider->Release();
}

} // namespace vellorin
