// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

namespace vellorin {

// The window's density and the system's measures at a density, on every Windows from 7 SP1 on.
// Windows 10 (1607) answers per window (GetDpiForWindow, GetSystemMetricsForDpi,
// AdjustWindowRectExForDpi) and Windows 8.1 per monitor (GetDpiForMonitor, shcore.dll); both
// are looked up at run time (win32/SystemFunction.h). Windows 7 has one density for the whole
// system: the screen's LOGPIXELSX, at which GetSystemMetrics and AdjustWindowRectEx answer.
// On 8.1 and later the window hears of a new density through WM_DPICHANGED.
// Example: on Windows 7 set to 125 %, WindowDpi is 120 and SystemMetricForDpi(SM_CXICON, 120)
// is GetSystemMetrics(SM_CXICON); at 240 dpi on that system it would be twice that.

// Returns the density of the monitor the window is on, in dots per inch.
UINT WindowDpi(HWND window);

// Returns GetSystemMetrics(index) as it is at `dpi`.
int SystemMetricForDpi(int index, UINT dpi);

// Returns the window rectangle of a window whose client area is `client`, for the style and
// extended style (no menu) at `dpi`.
RECT WindowRectForDpi(RECT client, DWORD style, DWORD exStyle, UINT dpi);

} // namespace vellorin
