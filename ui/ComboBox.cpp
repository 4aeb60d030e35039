// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ComboBox.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace vellorin {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Qt raises `activated` both for the open list and for the arrows of the closed box, which
    // it handles inside this box's own key press.
    connect(this, &QComboBox::activated, this,
            [this] { emit Change(inKeyPress_ ? DecimalsChange::Edited : DecimalsChange::Chosen); });
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this] { emit Change(DecimalsChange::Edited); });
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    const QScopedValueRollback inKeyPress(inKeyPress_, true);
    QComboBox::keyPressEvent(event);
}

} // namespace vellorin
