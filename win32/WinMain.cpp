// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Conversion.h"
#include "win32/DecimalSeparator.h"
#include "win32/Unit1.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

using namespace vellorin;

// The program: one window; its message loop gives Tab, Shift+Tab and the other dialog keys to
// the window before its controls see them.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    ReadDecimalSeparator();

    int exitCode = 0;
    {
        ConversionState state;
        TForm1 form(instance, state);
        form.ShowCentred(showCommand);
        MSG message;
        BOOL got;
        while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
            if (form.Handle() && IsDialogMessageW(form.Handle(), &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        exitCode = got < 0 ? 1 : static_cast<int>(message.wParam);
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return exitCode;
}
