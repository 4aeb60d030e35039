// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ErrorBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace vellorin {

QString ApplicationTitleFromPath(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
}

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void ShowErrorBox(const std::exception& failure) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                    ErrorBoxText(QString::fromUtf8(failure.what())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace vellorin
