// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

namespace vellorin {

// The program loads on every Windows from 7 SP1 on, so it imports nothing that Windows 7 SP1
// lacks (tests/win32/windows-imports.txt lists what it imports): a function of a later Windows
// is looked up when the program runs, and the program takes Windows 7's road where it is
// missing. The test program vellorin3_win7 is built with VELLORIN_AS_WINDOWS7, where every
// such lookup finds nothing: Wine exports every function whatever Windows version it reports,
// so only that build walks Windows 7's road there.

// Returns the address of the function `name` in the system DLL `module` (loaded from the
// system folder the first time, and kept), or null where this Windows lacks either.
// Example: SystemFunction(L"user32.dll", "GetDpiForWindow") is null on Windows 7 and 8.1.
FARPROC SystemFunction(const wchar_t* module, const char* name);

// The same, as a pointer to a function of type F.
template <class F> F SystemFunctionAs(const wchar_t* module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(SystemFunction(module, name)));
}

} // namespace vellorin
