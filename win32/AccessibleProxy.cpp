// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/AccessibleProxy.h"

#include <utility>

namespace vellorin {

namespace {

// Wraps a control's system object and answers for the name, description and role itself, passing
// the other IAccessible and IDispatch calls on. An answer of its own needs two things: the
// question is about the control itself (CHILDID_SELF as a VT_I4), and the stored text is not empty
// or the role not 0. Otherwise the system object answers, so child elements keep their own names.
// The proxy holds one reference to that object from construction to its last Release.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The caller owns the string and frees it with SysFreeString. An allocation that fails gives
// E_OUTOFMEMORY with a null string.
HRESULT Answer(const std::wstring& text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

TAccessibleProxy::TAccessibleProxy(IAccessible* inner, std::wstring name, std::wstring description,
                                   long role)
    : inner_(inner), name_(std::move(name)), description_(std::move(description)), role_(role) {
    // The creator may release its own reference once the constructor returns; the destructor gives
    // this one back.
    inner_->AddRef();
}

TAccessibleProxy::~TAccessibleProxy() {
    inner_->Release();
}

HRESULT TAccessibleProxy::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    // These three interfaces must lead to the proxy itself. Were IAccessible passed on, a client
    // would get the system object and its unchanged name.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    // IEnumVARIANT, IOleWindow and the rest are the system object's.
    return inner_->QueryInterface(riid, object);
}

ULONG TAccessibleProxy::AddRef() {
    return ++references_;
}

ULONG TAccessibleProxy::Release() {
    // The count is copied first, because references_ no longer exists after the delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT TAccessibleProxy::GetTypeInfoCount(UINT* count) {
    return inner_->GetTypeInfoCount(count);
}

HRESULT TAccessibleProxy::GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) {
    return inner_->GetTypeInfo(index, lcid, info);
}

HRESULT TAccessibleProxy::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                        DISPID* ids) {
    return inner_->GetIDsOfNames(riid, names, count, lcid, ids);
}

HRESULT TAccessibleProxy::Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags,
                                 DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                 UINT* argumentError) {
    return inner_->Invoke(id, riid, lcid, flags, parameters, result, exception, argumentError);
}

HRESULT TAccessibleProxy::get_accParent(IDispatch** parent) {
    return inner_->get_accParent(parent);
}

HRESULT TAccessibleProxy::get_accChildCount(long* count) {
    return inner_->get_accChildCount(count);
}

// A child object comes back as the system made it, with no proxy around it.
HRESULT TAccessibleProxy::get_accChild(VARIANT child, IDispatch** object) {
    return inner_->get_accChild(child, object);
}

HRESULT TAccessibleProxy::get_accName(VARIANT child, BSTR* name) {
    // With name_ "Results", a question about CHILDID_SELF gets "Results"; one about child 1 goes
    // to the system object.
    if (IsSelf(child) && !name_.empty()) return Answer(name_, name);
    return inner_->get_accName(child, name);
}

// Read from the control at each call, so the proxy holds no value that could grow old.
HRESULT TAccessibleProxy::get_accValue(VARIANT child, BSTR* value) {
    return inner_->get_accValue(child, value);
}

HRESULT TAccessibleProxy::get_accDescription(VARIANT child, BSTR* description) {
    // An empty description means none was given, and the system's own is kept.
    if (IsSelf(child) && !description_.empty()) return Answer(description_, description);
    return inner_->get_accDescription(child, description);
}

HRESULT TAccessibleProxy::get_accRole(VARIANT child, VARIANT* role) {
    // A null role pointer is left to the system object to judge, so the lines below may write
    // through it.
    if (IsSelf(child) && role_ != 0 && role) {
        // The caller's VARIANT may hold anything, so it is initialised before its type and value
        // are set.
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = role_;
        return S_OK;
    }
    return inner_->get_accRole(child, role);
}

// Focus, disabled and similar states change while a client holds the proxy, so they are asked of
// the system object each time.
HRESULT TAccessibleProxy::get_accState(VARIANT child, VARIANT* state) {
    return inner_->get_accState(child, state);
}

HRESULT TAccessibleProxy::get_accHelp(VARIANT child, BSTR* help) {
    return inner_->get_accHelp(child, help);
}

HRESULT TAccessibleProxy::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return inner_->get_accHelpTopic(file, child, topic);
}

HRESULT TAccessibleProxy::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return inner_->get_accKeyboardShortcut(child, shortcut);
}

HRESULT TAccessibleProxy::get_accFocus(VARIANT* child) {
    return inner_->get_accFocus(child);
}

HRESULT TAccessibleProxy::get_accSelection(VARIANT* children) {
    return inner_->get_accSelection(children);
}

HRESULT TAccessibleProxy::get_accDefaultAction(VARIANT child, BSTR* action) {
    return inner_->get_accDefaultAction(child, action);
}

HRESULT TAccessibleProxy::accSelect(long flags, VARIANT child) {
    return inner_->accSelect(flags, child);
}

HRESULT TAccessibleProxy::accLocation(long* left, long* top, long* width, long* height,
                                      VARIANT child) {
    return inner_->accLocation(left, top, width, height, child);
}

HRESULT TAccessibleProxy::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return inner_->accNavigate(direction, start, end);
}

// The answer is the system object's, in its own child numbering, which the other calls here pass
// on unchanged.
HRESULT TAccessibleProxy::accHitTest(long left, long top, VARIANT* child) {
    return inner_->accHitTest(left, top, child);
}

HRESULT TAccessibleProxy::accDoDefaultAction(VARIANT child) {
    return inner_->accDoDefaultAction(child);
}

// Does not touch name_, so where a name was given get_accName goes on returning it.
HRESULT TAccessibleProxy::put_accName(VARIANT child, BSTR name) {
    return inner_->put_accName(child, name);
}

HRESULT TAccessibleProxy::put_accValue(VARIANT child, BSTR value) {
    return inner_->put_accValue(child, value);
}

} // namespace vellorin
