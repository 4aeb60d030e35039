// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FixedWindow.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace vellorin {

namespace {

// The Motif window manager hints, as window managers read them.
struct MotifHints {
    std::uint32_t flags, functions, decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};
constexpr std::uint32_t FunctionsGiven = 1, DecorationsGiven = 2;
constexpr std::uint32_t FunctionMove = 4, FunctionMinimise = 8, FunctionClose = 32;
constexpr std::uint32_t DecorBorder = 2, DecorTitle = 8, DecorMenu = 16, DecorMinimise = 32;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

void ForbidResizing(QWidget& window) {
    // Only on X11: another platform (offscreen, Wayland) may still hand out the interface, with
    // no connection behind it.
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) return;
    const MotifHints value{FunctionsGiven | DecorationsGiven,
                           FunctionMove | FunctionMinimise | FunctionClose,
                           DecorBorder | DecorTitle | DecorMenu | DecorMinimise, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), hints, hints, 32, 5, &value);
    xcb_flush(connection);
}

} // namespace vellorin
