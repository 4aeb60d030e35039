// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace vellorin {

// Returns the application icon, the same picture as resources/icons/vellorin3.svg, drawn at the
// size asked for; it offers 16, 32 and 48 pixels to the window system.
QIcon MakeAppIcon();

} // namespace vellorin
