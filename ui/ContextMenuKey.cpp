// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ContextMenuKey.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vellorin {

void ContextMenuKey::Install() {
    qApp->installEventFilter(new ContextMenuKey(qApp));
}

namespace {

// Returns the text field whose menu a key sent to `receiver` opens, or null.
QLineEdit* TextFieldOf(QObject* receiver) {
    if (auto* edit = qobject_cast<QLineEdit*>(receiver)) return edit;
    // An editable combo box holds the keyboard and hands keys to its text field itself, past
    // the application's filters.
    if (const auto* combo = qobject_cast<QComboBox*>(receiver)) return combo->lineEdit();
    return nullptr;
}

} // namespace

bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    QLineEdit* edit = TextFieldOf(watched);
    if (!edit || key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
    // At the caret, as the Menu key puts it.
    const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &menu);
    return true;
}

} // namespace vellorin
