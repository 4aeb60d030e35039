// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SessionBus.h"

#include <xcb/xcb.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace vellorin {

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Whether libdbus finds a session bus without an address: the user's bus socket.
bool HasUserBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat status = {};
    return runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &status) == 0 &&
           S_ISSOCK(status.st_mode);
}

// Returns the machine's D-Bus identity, where libdbus reads it, or "".
std::string MachineId() {
    std::string id;
    for (const char* file : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        std::ifstream in(file);
        if (in >> id) return id;
    }
    return {};
}

// Whether the X display holds a bus that libdbus launched for this user and machine: the owner
// of the selection dbus-launch --autolaunch takes.
bool DisplayHasLaunchedBus() {
    const passwd* user = getpwuid(getuid());
    const std::string machine = MachineId();
    if (!IsSet("DISPLAY") || !user || machine.empty()) return false;
    const std::string name =
        "_DBUS_SESSION_BUS_SELECTION_" + std::string(user->pw_name) + "_" + machine;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool owned = false;
    if (!xcb_connection_has_error(connection)) {
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, name.size(), name.c_str()), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_NONE;
            std::free(owner);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return owned;
}

} // namespace

void AvoidLaunchedSessionBus() {
    if (IsSet("DBUS_SESSION_BUS_ADDRESS") || HasUserBus() || DisplayHasLaunchedBus()) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace vellorin
