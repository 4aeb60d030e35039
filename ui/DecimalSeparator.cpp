// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DecimalSeparator.h"

#include "behaviour/Separator.h"
#include "ui/QtText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace vellorin {

QString DecimalSeparator::Current() {
    return Q(CurrentSeparator());
}

std::string DecimalSeparator::Utf8() {
    return CurrentSeparator();
}

void DecimalSeparator::ReadFromSystem() {
    // The system locale is asked, not the default QLocale, which a program can replace.
    Set(QLocale::system().decimalPoint());
}

void DecimalSeparator::Set(const QString& separator) {
    SetSeparator(separator.toStdString());
}

void DecimalSeparator::WatchLocaleChanges() {
    // One watcher for the application, however often this is called.
    auto* app = QCoreApplication::instance();
    // The watcher created below is a direct child of the application, so finding one there means
    // the filter is already installed.
    if (app->findChild<DecimalSeparator*>(QString(), Qt::FindDirectChildrenOnly)) return;
    app->installEventFilter(new DecimalSeparator(app));
}

bool DecimalSeparator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadFromSystem();
    // The base class returns false, so the event still reaches its receiver and other filters.
    return QObject::eventFilter(watched, event);
}

} // namespace vellorin
