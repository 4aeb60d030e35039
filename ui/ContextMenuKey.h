// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace vellorin {

// Shift+F10 opens the context menu of the text field that has the keyboard (an editable combo
// box's included), as the Menu key does: the desktop's usual key for it, and the keyboard's way to
// paste into a number field, which refuses Ctrl+V. Qt answers only the Menu key.
class ContextMenuKey : public QObject {
    Q_OBJECT

public:
    // Makes Shift+F10 open context menus in the whole application; requires a QApplication.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace vellorin
