// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace vellorin {

// Returns the title of the running application (ApplicationTitleFromPath of its executable).
QString ApplicationTitle();

// Shows the application's modal error box with text and returns when it is closed, with the
// window active again and the keyboard where it was.
void ShowErrorBox(const QString& text);

} // namespace vellorin
