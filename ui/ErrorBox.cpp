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
    QWidget* window = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, window);
    box.exec();
    // A window manager gives the keyboard back to the window when the box closes; without one
    // it would go to the screen's root, so the window asks for it. Its focus widget is the
    // control that had the keyboard before.
    if (window) window->activateWindow();
}

} // namespace vellorin
