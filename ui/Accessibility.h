// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vellorin {

// Gives screen readers this program's own accessible interfaces: the window as a frame named
// by its title, the single-line fields through TLineEditAccessible, the formula pictures as
// graphics. Call once, after the QApplication exists and before the window is created.
void InstallAccessibleInterfaces();

} // namespace vellorin
