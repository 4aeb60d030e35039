// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a Windows program and measures its start-up as the Windows start-up benchmark needs:
//   startup_launcher PROGRAM.exe TITLE
// prints "<milliseconds from launch to its window TITLE being shown> <working set in KiB a
// second later>", then closes the window and waits for the program's end. Fails (exit status 1)
// when the window is not shown within 60 s or the program does not end within 20 s of WM_CLOSE.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <string>

namespace {

constexpr ULONGLONG ShowTimeoutMs = 60000;
constexpr DWORD CloseTimeoutMs = 20000;

// Returns the shown top-level window TITLE of the process PROCESS_ID, or null.
HWND ShownWindow(const wchar_t* title, DWORD processId) {
    for (HWND window = FindWindowW(nullptr, title); window;
         window = FindWindowExW(nullptr, window, nullptr, title)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId && IsWindowVisible(window)) return window;
    }
    return nullptr;
}

// The time between two readings of the performance counter, in milliseconds.
double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

} // namespace

// Launches PROGRAM.exe, waits for its window TITLE, measures, closes it (see above).
int wmain(int argc, wchar_t* argv[]) {
    if (argc != 3) {
        std::fputs("usage: startup_launcher PROGRAM.exe TITLE\n", stderr);
        return 2;
    }
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency, launched, shown;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&launched);
    if (!CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "startup_launcher: cannot start the program (error %lu)\n",
                     GetLastError());
        return 1;
    }
    CloseHandle(process.hThread);

    HWND window = nullptr;
    const ULONGLONG deadline = GetTickCount64() + ShowTimeoutMs;
    while (!(window = ShownWindow(argv[2], process.dwProcessId))) {
        if (GetTickCount64() > deadline ||
            WaitForSingleObject(process.hProcess, 1) != WAIT_TIMEOUT) {
            std::fputs("startup_launcher: the window was not shown\n", stderr);
            TerminateProcess(process.hProcess, 1);
            CloseHandle(process.hProcess);
            return 1;
        }
    }
    QueryPerformanceCounter(&shown);

    Sleep(1000);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    const bool measured = GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);

    PostMessageW(window, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(process.hProcess, CloseTimeoutMs) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hProcess);
    if (!measured || !ended) {
        std::fputs(measured ? "startup_launcher: the program did not end\n"
                            : "startup_launcher: no working set read\n",
                   stderr);
        return 1;
    }
    std::printf("%.2f %llu\n", Milliseconds(launched, shown, frequency),
                static_cast<unsigned long long>(memory.WorkingSetSize / 1024));
    return 0;
}
