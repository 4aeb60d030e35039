// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace vellorin {

// An invisible notification that screen readers speak whenever it appears: how the window tells
// a user who cannot see it what just happened (a result, cleared fields, a new direction)
// without moving the focus. Orca speaks a notification as it is shown; a name or description
// change on the focused field would not do, since Qt 6.4 sends such changes without the text.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);

    // Has screen readers speak message now; the last message stays readable as its name.
    void Announce(const QString& message);
};

} // namespace vellorin
