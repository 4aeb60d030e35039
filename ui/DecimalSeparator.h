// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <string>

namespace vellorin {

// The decimal separator in force (CurrentSeparator), taken from Qt's system locale at start-up
// and again whenever the application hears that the locale changed.
class DecimalSeparator : public QObject {
    Q_OBJECT

public:
    // Returns the separator in force.
    static QString Current();
    // Returns the separator in force as UTF-8.
    static std::string Utf8();
    // Takes the separator from the system locale.
    static void ReadFromSystem();
    // Puts a separator in force; an empty one counts as ".".
    static void Set(const QString& separator);
    // Re-reads the separator on every locale change the application receives; requires a
    // QCoreApplication. Calling it again changes nothing.
    static void WatchLocaleChanges();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace vellorin
