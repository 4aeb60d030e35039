// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vellorin {

// Gives screen readers this program's own accessible interfaces: the window as a frame named
// by its title, the single-line fields through TLineEditAccessible, the formula pictures as
// graphics. It also corrects what Qt reports of them: a field's caret, selection and changes at
// character positions, the focus of the editable decimals box on its text. Reports go on to the
// update handler installed before, if any (a test's), else to Qt's bridge to screen readers.
// Call once, after the QApplication exists and before the window is created.
void InstallAccessibleInterfaces();

} // namespace vellorin
