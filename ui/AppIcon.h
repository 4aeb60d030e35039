// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace vellorin {

// Returns the application icon, drawn at the size asked for; it offers 16, 32 and 48 pixels to
// the window system.
QIcon MakeAppIcon();

// Returns the same drawing as an SVG document on a 48-unit square: the scalable icon that is
// installed, generated from the one drawing at build time.
QString AppIconSvg();

} // namespace vellorin
