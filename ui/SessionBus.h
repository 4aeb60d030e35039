// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vellorin {

// Keeps the program from starting a D-Bus session bus that outlives it. With no session bus to
// find (no DBUS_SESSION_BUS_ADDRESS, no $XDG_RUNTIME_DIR/bus), libdbus starts one through the X
// server (dbus-launch --autolaunch) for the first connection Qt makes, and it stays after the
// program ends. Unless the X display already has such a bus (which libdbus then shares, as a
// screen reader on that display does), the session bus is switched off:
// DBUS_SESSION_BUS_ADDRESS=disabled:, an address of no known kind, which libdbus refuses
// without launching anything. With a session bus to find, nothing changes.
// Call before the QApplication is made: it reads and sets the environment.
void AvoidLaunchedSessionBus();

} // namespace vellorin
