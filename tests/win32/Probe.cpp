// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/ControlIds.h"

#include <windows.h>

#include <commctrl.h>
#include <fcntl.h>
#include <io.h>
#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

// Looks into the running window "Vellorin 3" from outside, as the end-to-end test needs it,
// and prints what it finds in UTF-8, one "key<TAB>value" line each:
//   probe dump            every control's text (a line break as "\r", "\n"), the selected
//                         direction, which picture shows, whether the decimals list is open
//                         (how many items it has and shows), the control with the keyboard,
//                         and an open error box's title and text
//   probe names           each control's MSAA name, description and role (OBJID_CLIENT)
//   probe geometry        the window's DPI, client size and place on the work area, and each
//                         control's rectangle in client coordinates
//   probe settext CONTROL FILE  sends CONTROL (NumEdit1 …) a WM_SETTEXT with the UTF-8 text
//                         of FILE, as another program does, and prints what it returned
//   probe value CONTROL FILE    sets CONTROL's MSAA value (IAccessible::put_accValue) to the
//                         text of FILE, as an assistive tool does, and prints the HRESULT
//   probe dpi N           tells the window that its monitor's density became N dpi
//   probe intl            tells the window that the regional settings changed
//   probe version FILE    the version record of FILE
//   probe box TITLE       the text of a message box titled TITLE, of any program
//   probe page TITLE      the texts of the shown controls of the window titled TITLE, of any
//                         program (a wizard's page)
// Exits 3 when there is no window.

using namespace vellorin;

namespace {

struct Control {
    const char* name;
    int id;
};

constexpr Control Controls[] = {
    {"Label1", IdLabel1},           {"Label2", IdLabel2},
    {"Label3", IdLabel3},           {"Label4", IdLabel4},
    {"RadioGroup1", IdRadioGroup1}, {"RadioGroup1.Item0", IdItem0},
    {"RadioGroup1.Item1", IdItem1}, {"Edit3", IdEdit3},
    {"Button1", IdButton1},         {"ComboBox1", IdComboBox1},
    {"NumEdit1", IdNumEdit1},       {"NumEdit2", IdNumEdit2},
    {"Image1", IdImage1},           {"Image2", IdImage2},
};

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length,
                        nullptr, nullptr);
    return out;
}

std::wstring Text(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

void Line(const std::string& key, const std::string& value) {
    const std::string line = key + "\t" + value + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
}

void Line(const std::string& key, const std::wstring& value) {
    Line(key, Utf8(value));
}

// Returns text with its line breaks shown as "\r" and "\n", so that a value is one line.
std::wstring Escaped(const std::wstring& text) {
    std::wstring out;
    for (const wchar_t c : text)
        out += c == L'\r' ? L"\\r" : c == L'\n' ? L"\\n" : std::wstring(1, c);
    return out;
}

// Returns the name of the control a window belongs to, or its class when it is none of them.
std::string NameOf(HWND form, HWND window) {
    for (HWND w = window; w && w != form; w = GetParent(w)) {
        const int id = GetDlgCtrlID(w);
        if (GetParent(w) != form) continue;
        for (const Control& control : Controls)
            if (control.id == id) return control.name;
    }
    wchar_t windowClass[64] = {};
    GetClassNameW(window, windowClass, 64);
    return "other:" + Utf8(windowClass);
}

struct BoxSearch {
    DWORD thread;         // 0: any thread's
    const wchar_t* title; // null: any title
    HWND found;
};

BOOL CALLBACK FindBox(HWND window, LPARAM search) {
    auto* box = reinterpret_cast<BoxSearch*>(search);
    wchar_t windowClass[16] = {};
    GetClassNameW(window, windowClass, 16);
    if ((!box->thread || GetWindowThreadProcessId(window, nullptr) == box->thread) &&
        (!box->title || Text(window) == box->title) && std::wcscmp(windowClass, L"#32770") == 0 &&
        IsWindowVisible(window) && GetDlgItem(window, 0xFFFF)) {
        box->found = window;
        return FALSE;
    }
    return TRUE;
}

// Finds the shown open list of a combo box (a window of the class ComboLBox).
BOOL CALLBACK FindList(HWND window, LPARAM found) {
    wchar_t windowClass[16] = {};
    GetClassNameW(window, windowClass, 16);
    if (!IsWindowVisible(window) || std::wcscmp(windowClass, L"ComboLBox") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void Dump(HWND form) {
    for (const Control& control : Controls) {
        HWND window = GetDlgItem(form, control.id);
        if (!window) {
            Line(control.name, std::string("(missing)"));
            continue;
        }
        if (control.id == IdImage1 || control.id == IdImage2) {
            Line(std::string(control.name) + ".visible", IsWindowVisible(window) ? "1" : "0");
            continue;
        }
        Line(control.name, Escaped(Text(window)));
    }
    int index = -1;
    for (int i = 0; i < 2; ++i)
        if (SendMessageW(GetDlgItem(form, IdItem0 + i), BM_GETCHECK, 0, 0) == BST_CHECKED)
            index = i;
    Line("ItemIndex", std::to_string(index));
    HWND combo = GetDlgItem(form, IdComboBox1);
    Line("ComboBox1.dropped", SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) ? "1" : "0");
    Line("ComboBox1.count", std::to_string(SendMessageW(combo, CB_GETCOUNT, 0, 0)));
    // How many items the open list shows whole.
    const DWORD listThread = GetWindowThreadProcessId(form, nullptr);
    HWND list = nullptr;
    EnumThreadWindows(listThread, FindList, reinterpret_cast<LPARAM>(&list));
    RECT listArea{};
    const LRESULT itemHeight = list ? SendMessageW(list, LB_GETITEMHEIGHT, 0, 0) : 0;
    if (itemHeight > 0 && GetClientRect(list, &listArea))
        Line("ComboBox1.shown", std::to_string((listArea.bottom - listArea.top) / itemHeight));

    const DWORD thread = GetWindowThreadProcessId(form, nullptr);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    std::string focus = "(none)";
    if (GetGUIThreadInfo(thread, &info) && info.hwndFocus) focus = NameOf(form, info.hwndFocus);
    Line("Focus", focus);

    BoxSearch search{thread, nullptr, nullptr};
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
        Line("MessageBox.Title", Text(search.found));
        // The message box's text is its static control 0xFFFF.
        Line("MessageBox.Text", Text(GetDlgItem(search.found, 0xFFFF)));
    } else {
        Line("MessageBox.Title", std::string("(none)"));
    }
}

std::wstring Bstr(BSTR text) {
    std::wstring out = text ? std::wstring(text, SysStringLen(text)) : L"(null)";
    SysFreeString(text);
    return out;
}

void Names(HWND form) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    for (const Control& control : Controls) {
        HWND window = GetDlgItem(form, control.id);
        IAccessible* accessible = nullptr;
        if (!window || FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                                         reinterpret_cast<void**>(&accessible)))) {
            Line(control.name, std::string("(no object)"));
            continue;
        }
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr, description = nullptr;
        VARIANT role;
        VariantInit(&role);
        accessible->get_accName(self, &name);
        accessible->get_accDescription(self, &description);
        accessible->get_accRole(self, &role);
        Line(std::string(control.name) + ".name", Bstr(name));
        Line(std::string(control.name) + ".description", Bstr(description));
        Line(std::string(control.name) + ".role",
             role.vt == VT_I4 ? std::to_string(role.lVal) : std::string("?"));
        accessible->Release();
    }
    CoUninitialize();
}

std::string Rect(const RECT& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top);
}

void Geometry(HWND form) {
    Line("dpi", std::to_string(GetDpiForWindow(form)));
    RECT client, window;
    GetClientRect(form, &client);
    GetWindowRect(form, &window);
    Line("client", Rect(client));
    Line("window", Rect(window));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTOPRIMARY), &monitor);
    Line("work", Rect(monitor.rcWork));
    Line("style", std::to_string(GetWindowLongW(form, GWL_STYLE)));
    for (const Control& control : Controls) {
        HWND w = GetDlgItem(form, control.id);
        if (!w) continue;
        RECT r;
        GetWindowRect(w, &r);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        Line(control.name, Rect(r));
    }
}

// Returns the UTF-8 text of a file as UTF-16.
std::wstring FileText(const wchar_t* path) {
    std::string bytes;
    if (FILE* file = _wfopen(path, L"rb")) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
    }
    if (bytes.empty()) return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                        length);
    return text;
}

HWND ControlNamed(HWND form, const wchar_t* name) {
    for (const Control& control : Controls)
        if (Utf8(name) == control.name) return GetDlgItem(form, control.id);
    return nullptr;
}

void SetText(HWND control, const wchar_t* file) {
    const std::wstring text = FileText(file);
    Line("result", std::to_string(SendMessageW(control, WM_SETTEXT, 0,
                                               reinterpret_cast<LPARAM>(text.c_str()))));
}

void SetValue(HWND control, const wchar_t* file) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* accessible = nullptr;
    HRESULT result = AccessibleObjectFromWindow(control, OBJID_CLIENT, IID_IAccessible,
                                                reinterpret_cast<void**>(&accessible));
    if (SUCCEEDED(result)) {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        const std::wstring text = FileText(file);
        BSTR value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        result = accessible->put_accValue(self, value);
        SysFreeString(value);
        accessible->Release();
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08lx", static_cast<unsigned long>(result));
    Line("result", std::string(hex));
    CoUninitialize();
}

void Dpi(HWND form, UINT dpi) {
    // The suggestion keeps the frame as it is (Wine draws it at the system's density) around
    // the client area at the new density.
    RECT now, client;
    GetWindowRect(form, &now);
    GetClientRect(form, &client);
    const int frameWidth = now.right - now.left - client.right;
    const int frameHeight = now.bottom - now.top - client.bottom;
    RECT suggested{now.left, now.top,
                   now.left + frameWidth + MulDiv(298, static_cast<int>(dpi), 96),
                   now.top + frameHeight + MulDiv(194, static_cast<int>(dpi), 96)};
    // The message carries a pointer: the rectangle has to lie in the window's process.
    DWORD processId = 0;
    GetWindowThreadProcessId(form, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (!process) return;
    void* remote = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE,
                                  PAGE_READWRITE);
    if (remote && WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr))
        SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote));
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
}

void Box(const wchar_t* title) {
    BoxSearch search{0, title, nullptr};
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
    Line("MessageBox.Text", search.found ? Text(GetDlgItem(search.found, 0xFFFF)) : L"(none)");
}

// The texts of a window's shown controls, in order, each ended by "|": what a wizard's page
// shows, so that a page's change can be told.
BOOL CALLBACK AddShownText(HWND window, LPARAM texts) {
    if (IsWindowVisible(window)) *reinterpret_cast<std::wstring*>(texts) += Text(window) + L"|";
    return TRUE;
}

std::wstring WithoutTrailingBlanks(std::wstring text) {
    while (!text.empty() && text.back() == L' ')
        text.pop_back();
    return text;
}

struct PageSearch {
    std::wstring title;
    HWND found;
};

BOOL CALLBACK FindPage(HWND window, LPARAM search) {
    auto* page = reinterpret_cast<PageSearch*>(search);
    if (IsWindowVisible(window) && WithoutTrailingBlanks(Text(window)) == page->title) {
        page->found = window;
        return FALSE;
    }
    return TRUE;
}

// The title is compared without trailing blanks, which a wizard's caption may have.
void Page(const wchar_t* title) {
    PageSearch search{WithoutTrailingBlanks(title), nullptr};
    EnumWindows(FindPage, reinterpret_cast<LPARAM>(&search));
    std::wstring texts = L"(none)";
    if (search.found) {
        texts.clear();
        EnumChildWindows(search.found, AddShownText, reinterpret_cast<LPARAM>(&texts));
    }
    Line("Page", texts);
}

void Version(const wchar_t* file) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &handle);
    std::vector<char> data(size);
    if (!size || !GetFileVersionInfoW(file, 0, size, data.data())) {
        Line("version", std::string("(none)"));
        return;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length))
        Line("FileVersion.fixed", std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                      std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                      std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                                      std::to_string(LOWORD(fixed->dwFileVersionLS)));
    WORD* translation = nullptr;
    if (VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                       reinterpret_cast<void**>(&translation), &length) &&
        length >= 4)
        Line("Translation", std::to_string(translation[0]) + " " + std::to_string(translation[1]));
    for (const wchar_t* key : {L"FileDescription", L"FileVersion", L"ProductVersion",
                               L"ProductName", L"OriginalFilename"}) {
        wchar_t* value = nullptr;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + key;
        if (VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
            Line(Utf8(key), std::wstring(value));
    }
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    _setmode(_fileno(stdout), _O_BINARY);
    // The window's own pixels and density, as the window sees them.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const std::wstring command = argc > 1 ? argv[1] : L"dump";
    if (command == L"version" && argc > 2) {
        Version(argv[2]);
        return 0;
    }
    if (command == L"box" && argc > 2) {
        Box(argv[2]);
        return 0;
    }
    if (command == L"page" && argc > 2) {
        Page(argv[2]);
        return 0;
    }
    HWND form = FindWindowW(L"TForm1", L"Vellorin 3");
    if (!form) return 3;
    if (command == L"dump")
        Dump(form);
    else if (command == L"names")
        Names(form);
    else if (command == L"geometry")
        Geometry(form);
    else if (command == L"dpi" && argc > 2)
        Dpi(form, static_cast<UINT>(_wtoi(argv[2])));
    else if ((command == L"settext" || command == L"value") && argc > 3) {
        HWND control = ControlNamed(form, argv[2]);
        if (!control) return 2;
        if (command == L"settext")
            SetText(control, argv[3]);
        else
            SetValue(control, argv[3]);
    } else if (command == L"intl")
        SendMessageW(form, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    else
        return 2;
    std::fflush(stdout);
    return 0;
}
