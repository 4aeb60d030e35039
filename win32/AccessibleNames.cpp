// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/AccessibleNames.h"

#include "win32/AccessibleProxy.h"
#include "win32/WideText.h"

#include <commctrl.h>

namespace vellorin {

namespace {

// Gives controls their accessible names by two routes: strings stored with the system's property
// service, and a window subclass that answers WM_GETOBJECT with a TAccessibleProxy. Name fills
// entries_, the subclass procedure reads it when a client asks, and the entry goes when the window
// is destroyed. The procedure reaches the object through the pointer given at subclassing, so the
// object must stay at its address while a subclass is installed.
constexpr UINT_PTR SubclassId = 0x414E; // one subclass per control, whatever else it has

} // namespace

// COM must be initialised on this thread first. Without the service services_ stays null, Annotate
// does nothing, and the subclass alone supplies the names.
TAccessibleNames::TAccessibleNames() {
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services_))))
        services_ = nullptr;
}

TAccessibleNames::~TAccessibleNames() {
    // Windows that outlive this object must not call back with its pointer.
    for (const auto& [control, entry] : entries_)
        RemoveWindowSubclass(control, SubclassProc, SubclassId);
    if (services_) services_->Release();
}

void TAccessibleNames::Name(HWND control, std::string_view name, std::string_view description,
                            long role) {
    // Must be read before entries_[control], which creates the entry.
    const bool known = entries_.count(control) != 0;
    Entry& entry = entries_[control];
    entry = {Wide(name), Wide(description), role};
    // Once is enough: a later call only changes the entry, which the procedure looks up at each
    // request.
    if (!known)
        SetWindowSubclass(control, SubclassProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
    Annotate(control, PROPID_ACC_NAME, entry.name);
    if (!entry.description.empty()) Annotate(control, PROPID_ACC_DESCRIPTION, entry.description);
    // The first naming raises no events; a renaming raises both, even where only one text differs.
    if (known) {
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    }
}

void TAccessibleNames::Annotate(HWND control, const MSAAPROPID& property,
                                const std::wstring& text) {
    if (!services_) return;
    std::wstring copy = text; // the service takes a non-const string
    services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                              copy.data());
}

LRESULT CALLBACK TAccessibleNames::SubclassProc(HWND hwnd, UINT message, WPARAM wParam,
                                                LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* names = reinterpret_cast<TAccessibleNames*>(self);
    // The window's last message. Dropping the entry lets a new window that gets the same handle
    // value be subclassed afresh.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, SubclassProc, SubclassId);
        names->entries_.erase(hwnd);
    } else if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        const auto found = names->entries_.find(hwnd);
        IAccessible* standard = nullptr;
        if (found != names->entries_.end() &&
            SUCCEEDED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, IID_IAccessible,
                                                reinterpret_cast<void**>(&standard)))) {
            auto* proxy = new TAccessibleProxy(standard, found->second.name,
                                               found->second.description, found->second.role);
            // The proxy holds its own reference by now, and LresultFromObject takes what it needs
            // of the proxy, so both local references are given up.
            standard->Release();
            const LRESULT result = LresultFromObject(IID_IAccessible, wParam, proxy);
            proxy->Release();
            return result;
        }
    }
    // Also reached when the system object could not be made, so the control then answers as if it
    // had no name here.
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace vellorin
