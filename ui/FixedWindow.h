// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace vellorin {

// Tells the window manager, where it can be told, that a shown fixed-size window can be neither
// resized, nor maximised, nor made full-screen: on X11 its Motif hints offer moving, minimising
// and closing only (Qt always offers resizing there, and openbox then offers full screen). The
// size hints (minimum = maximum) say the rest. Call before the window is first shown, after its
// flags are set: the window manager reads the hints when it takes the window in.
void ForbidResizing(QWidget& window);

} // namespace vellorin
