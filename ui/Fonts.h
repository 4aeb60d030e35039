// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace vellorin {

// Returns the window's typeface at a design pixel size (96 dpi; Qt's device-independent pixels
// scale it with the screen), falling back to a sans font where Tahoma is missing.
inline QFont Tahoma(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The window font: Tahoma, 11 pixels (8 points).
inline QFont WindowFont() {
    return Tahoma(11);
}

} // namespace vellorin
