// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace vellorin {

// Keeps a fixed-size window (minimum size = maximum size) at its one size, whatever asks it to
// change:
// - it tells the window manager, where it can be told, that the window can be neither resized,
//   nor maximised, nor made full-screen: on X11 its Motif hints offer moving, minimising and
//   closing only (Qt always offers resizing there, and openbox then offers full screen), and
//   the size hints (minimum = maximum) say the rest;
// - maximised or made full-screen all the same (a Wayland compositor's key, a window manager
//   that ignores the hints), the window asks to be restored once the new state is on the
//   screen: a Wayland compositor requires a maximised window to be exactly the size it gave,
//   and ends the program that shows another (so on Wayland the window follows the
//   compositor's size while in those states);
// - resized while in its normal state (xdotool or another program without a window manager, a
//   compositor's resizing key), it takes its size back.
// Call before the window is first shown, after its flags and size are set: the window manager
// reads the hints when it takes the window in.
void ForbidResizing(QWidget& window);

} // namespace vellorin
