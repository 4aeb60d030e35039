// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Announcer.h"

namespace vellorin {

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncer::Announce(const QString& message) {
    // Appearing is the event a screen reader reacts to, so the notification appears anew each
    // time; it has no size and draws nothing.
    hide();
    setAccessibleName(message);
    show();
}

} // namespace vellorin
