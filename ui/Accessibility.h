// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace vellorin {

// Gives screen readers this program's own accessible interfaces: the window as a frame named
// by its title, the single-line fields through TLineEditAccessible, the formula pictures as
// graphics. It also corrects what Qt reports of them: a field's caret, selection and changes at
// character positions, the focus of the editable decimals box on its text. Reports go on to the
// update handler installed before, if any (a test's), else to Qt's bridge to screen readers.
// Call once, after the QApplication exists and before the window is created.
void InstallAccessibleInterfaces();

// Gives a widget a new accessible object, which a screen reader meets as a control it has not
// read yet: Orca 48 keeps what it read of a control for a while (its description for up to two
// seconds, its label for a minute), and a control renamed and given the keyboard within that
// time would be read with the old ones. Only for a widget that does not have the keyboard: a
// screen reader keeps the object of the focus, and would take it for one gone.
void RenewAccessible(QWidget* widget);

} // namespace vellorin
