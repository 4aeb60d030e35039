#include "DecimalSeparator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace {

QString& Stored() {
    static QString separator = QStringLiteral(".");
    return separator;
}

std::string& StoredUtf8() {
    static std::string separator = ".";
    return separator;
}

} // namespace

QString DecimalSeparator::Current() {
    return Stored();
}

std::string DecimalSeparator::Utf8() {
    return StoredUtf8();
}

void DecimalSeparator::ReadFromSystem() {
    Set(QLocale::system().decimalPoint());
}

void DecimalSeparator::Set(const QString& separator) {
    Stored() = separator.isEmpty() ? QStringLiteral(".") : separator;
    StoredUtf8() = Stored().toStdString();
}

void DecimalSeparator::WatchLocaleChanges() {
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new DecimalSeparator(app));
}

bool DecimalSeparator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadFromSystem();
    return QObject::eventFilter(watched, event);
}
