// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <oleacc.h>
#include <windows.h>

#include <string>

namespace vellorin {

// A control's IAccessible as the system builds it (CreateStdAccessibleObject), with the name,
// the description and, where given, the role that the window gives the control; every other
// call goes to the system's object.
class TAccessibleProxy final : public IAccessible {
public:
    // Takes a reference to inner; role 0 keeps the inner object's role.
    TAccessibleProxy(IAccessible* inner, std::wstring name, std::wstring description, long role);
    // A copy would hold inner_ without a reference of its own, and the second destructor would
    // release it once too often.
    TAccessibleProxy(const TAccessibleProxy&) = delete;
    TAccessibleProxy& operator=(const TAccessibleProxy&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    // Each pointer handed out by QueryInterface for the proxy is counted here and needs its own
    // Release.
    ULONG STDMETHODCALLTYPE AddRef() override;
    // Deletes the object at zero, so it must have been made with new and must not be used after
    // the caller's last Release.
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    // Answers from name_ only for the control itself.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    // Writes role_ as a VT_I4, the form in which MSAA gives its numbered roles.
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    // Goes to the system object; the name held here is fixed at construction.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    // Private, so that outside code can neither delete the object nor put one on the stack;
    // Release is the way to end it.
    ~TAccessibleProxy();

    // Must not be null: the constructor calls AddRef on it without a check. One reference is owned
    // for the proxy's whole life.
    IAccessible* inner_;
    // The proxy's own copies. A client that keeps a proxy while TAccessibleNames::Name changes the
    // entry goes on reading the old texts, and the next WM_GETOBJECT makes a proxy with the new
    // ones.
    std::wstring name_, description_;
    // An MSAA role number, with 0 for none given.
    long role_;
    // Starts at 1 for the creator. SubclassProc gives that reference up after LresultFromObject,
    // and the proxy then lives as long as its clients hold it.
    ULONG references_ = 1;
};

} // namespace vellorin
