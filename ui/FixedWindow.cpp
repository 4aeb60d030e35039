// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FixedWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

// Sets the Motif hints of a window on X11.
void SetMotifHints(QWidget& window) {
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

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

// Brings a window back to its one size after any change of state or size; see ForbidResizing.
class OneSize : public QObject {
public:
    explicit OneSize(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && (window_.windowState() & Enlarged)) {
            // Asked once the compositor has seen the window in the state it gave: asked at
            // once, the request may reach it first and be dropped as changing nothing.
            restoring_ = true;
            QTimer::singleShot(
                0, this, [this] { window_.setWindowState(window_.windowState() & ~Enlarged); });
        } else if (event->type() == QEvent::Resize) {
            // Until restored, the size is the compositor's to give: a Wayland compositor ends
            // the program that shows another while it holds the window maximised.
            if (window_.size() == window_.minimumSize())
                restoring_ = false;
            else if (!restoring_)
                QTimer::singleShot(0, this, [this] {
                    if (!restoring_ && !(window_.windowState() & (Enlarged | Qt::WindowMinimized)))
                        window_.resize(window_.minimumSize());
                });
        }
        return false;
    }

private:
    QWidget& window_;
    bool restoring_ = false; // asked to leave the maximised or full-screen state, not yet out
};

} // namespace

void ForbidResizing(QWidget& window) {
    new OneSize(window);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Qt holds a Wayland window within its size limits even against the compositor's
        // maximised size; without them the window shows that size until it is restored.
        window.winId();
        window.windowHandle()->setMinimumSize(QSize(0, 0));
        window.windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        return;
    }
    SetMotifHints(window);
}

} // namespace vellorin
