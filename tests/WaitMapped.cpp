// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports, once its first top-level window is mapped, the milliseconds
// from launch and (a second later) its resident memory:  wait_mapped PROGRAM [ARGS...]
// prints "<ms> <rss_kb> <gl_driver_loaded 0|1>". wait_mapped --gl PID prints only whether the
// running process PID has an OpenGL driver or Qt's GL integration loaded (1) or not (0).
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// A GL driver or Qt's GL integration in the process, beyond the dispatch stubs Qt links.
bool GlDriverLoaded(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("_mesa") != std::string::npos || line.find("_dri") != std::string::npos ||
            line.find("xcbglintegrations") != std::string::npos)
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    if (std::string(argv[1]) == "--gl") { // wait_mapped --gl PID: only the driver question
        if (argc != 3) return 2;
        const bool loaded = GlDriverLoaded(static_cast<pid_t>(std::strtol(argv[2], nullptr, 10)));
        std::printf("%d\n", loaded ? 1 : 0);
        return 0;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 3;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double ms = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
            break;
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::printf("%.1f %ld %d\n", ms, ResidentKb(pid), GlDriverLoaded(pid) ? 1 : 0);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    return ms < 0 ? 1 : 0;
}
