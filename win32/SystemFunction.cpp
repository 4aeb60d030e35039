// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/SystemFunction.h"

namespace vellorin {

FARPROC SystemFunction(const wchar_t* module, const char* name) {
#ifdef VELLORIN_AS_WINDOWS7
    (void)module;
    (void)name;
    return nullptr;
#else
    // A DLL the program imports is loaded already; another one comes from the system folder
    // only. (Windows 7 SP1 without update KB2533623 refuses LOAD_LIBRARY_SEARCH_SYSTEM32: the
    // DLLs looked for that way, shcore and uiautomationcore's notifications, are of later
    // Windows anyway.)
    HMODULE library = GetModuleHandleW(module);
    if (!library) library = LoadLibraryExW(module, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library ? GetProcAddress(library, name) : nullptr;
#endif
}

} // namespace vellorin
