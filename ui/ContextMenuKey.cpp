// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vellorin {

void ContextMenuKey::Install() {
    qApp->installEventFilter(new ContextMenuKey(qApp));
}

bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
    // At the caret, as the Menu key puts it.
    const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &menu);
    return true;
}

} // namespace vellorin
