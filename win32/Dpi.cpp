// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/Dpi.h"

#include "win32/SystemFunction.h"

namespace vellorin {

namespace {

// The functions of later Windows, each null where this Windows lacks it.
struct LaterFunctions {
    // Test each pointer before calling it; its declared type is also the type its lookup is cast
    // to.
    UINT(WINAPI* dpiForWindow)(HWND);
    HRESULT(WINAPI* dpiForMonitor)(HMONITOR, int type, UINT* x, UINT* y);
    int(WINAPI* systemMetricsForDpi)(int, UINT);
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT);
};

// The lookups run once, on the first call, and their results are kept. Their order must follow the
// order of the fields.
const LaterFunctions& Later() {
    static const LaterFunctions functions{
        SystemFunctionAs<decltype(functions.dpiForWindow)>(L"user32.dll", "GetDpiForWindow"),
        SystemFunctionAs<decltype(functions.dpiForMonitor)>(L"shcore.dll", "GetDpiForMonitor"),
        SystemFunctionAs<decltype(functions.systemMetricsForDpi)>(L"user32.dll",
                                                                  "GetSystemMetricsForDpi"),
        SystemFunctionAs<decltype(functions.adjustWindowRectExForDpi)>(L"user32.dll",
                                                                       "AdjustWindowRectExForDpi"),
    };
    return functions;
}

// The system's density, which GetSystemMetrics and AdjustWindowRectEx answer at.
UINT SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // The fallback of 96 also keeps the divisor in SystemMetricForDpi above zero.
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

// GetDpiForMonitor's MDT_EFFECTIVE_DPI.
constexpr int EffectiveDpi = 0;

} // namespace

// Goes from the finest answer to the coarsest: the window's, its monitor's, then the system's. A
// failed monitor query or a zero density falls through to the last.
UINT WindowDpi(HWND window) {
    const LaterFunctions& later = Later();
    if (later.dpiForWindow) return later.dpiForWindow(window);
    UINT x = 0, y = 0;
    if (later.dpiForMonitor &&
        SUCCEEDED(later.dpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST),
                                      EffectiveDpi, &x, &y)) &&
        x > 0)
        return x;
    return SystemDpi();
}

int SystemMetricForDpi(int index, UINT dpi) {
    const LaterFunctions& later = Later();
    if (later.systemMetricsForDpi) return later.systemMetricsForDpi(index, dpi);
    // Scales from the system's density to the one asked for, rounding to the nearest: 32 pixels at
    // 96 dpi become 48 at 144.
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

RECT WindowRectForDpi(RECT client, DWORD style, DWORD exStyle, UINT dpi) {
    const LaterFunctions& later = Later();
    // Where the function is missing or fails, the frame is measured at the system's density and
    // dpi has no effect.
    if (!later.adjustWindowRectExForDpi ||
        !later.adjustWindowRectExForDpi(&client, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&client, style, FALSE, exStyle);
    // The parameter, a copy, now holds the outer rectangle. Its left and top can be negative for a
    // client area at 0, 0, so a size is the difference of the edges.
    return client;
}

} // namespace vellorin
