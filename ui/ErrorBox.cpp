// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ErrorBox.h"

#include "behaviour/ErrorText.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QMessageBox>

namespace vellorin {

QString ApplicationTitle() {
    return Q(ApplicationTitleFromPath(QCoreApplication::applicationFilePath().toStdString()));
}

void ShowErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace vellorin
