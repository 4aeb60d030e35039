// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace vellorin {

// Prepares the application before its window is created: the regional decimal separator and
// its changes, the Tahoma fonts, the icon, the name and version.
void InitialiseApplication();

// Shows the window centred on its screen.
void ShowCentred(QWidget& window);

} // namespace vellorin
