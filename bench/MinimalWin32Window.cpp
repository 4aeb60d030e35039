// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the Windows start-up benchmark: a plain Win32 window with the same controls
// as the program's (two edits, an editable combo box, two radio buttons in a group box, a
// button, a read-only edit), the same manifest, and no behaviour.
#include <windows.h>

#include <initializer_list>

namespace {

// Ends the message loop when the window is destroyed; everything else is Windows' default.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Creates a visible child control of PARENT at a place in its client area.
HWND Control(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int left,
             int top, int width, int height, DWORD exStyle = 0) {
    return CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, left, top,
                           width, height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

} // namespace

// The window, 298 x 194 in its client area, until it is closed.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"Minimal";
    RegisterClassW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 298, 194};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    HWND window = CreateWindowExW(0, L"Minimal", L"Minimal", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, instance, nullptr);
    const DWORD edit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    Control(window, L"EDIT", L"", edit, 24, 8, 121, 21, WS_EX_CLIENTEDGE);
    Control(window, L"EDIT", L"", edit, 24, 32, 121, 21, WS_EX_CLIENTEDGE);
    Control(window, L"BUTTON", L"Group", BS_GROUPBOX, 8, 56, 281, 57);
    Control(window, L"BUTTON", L"one", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 16, 73, 265, 18);
    Control(window, L"BUTTON", L"two", BS_AUTORADIOBUTTON, 16, 91, 265, 18);
    HWND combo = Control(window, L"COMBOBOX", L"", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 232, 120,
                         57, 200);
    for (const wchar_t* item : {L"1", L"2", L"3"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    Control(window, L"EDIT", L"", edit | ES_READONLY, 8, 160, 201, 24, WS_EX_CLIENTEDGE);
    Control(window, L"BUTTON", L"Go", BS_PUSHBUTTON | WS_TABSTOP, 216, 160, 75, 25);
    ShowWindow(window, showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
