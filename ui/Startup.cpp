// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startup.h"

#include "Accessibility.h"
#include "AppIcon.h"
#include "DecimalSeparator.h"
#include "ErrorBox.h"
#include "Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

namespace {

// Debian's fonts-wine puts a Tahoma with Cyrillic where fontconfig does not look.
void RegisterTahoma() {
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString file = QString::fromLatin1(path);
        if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    }
}

} // namespace

void InitialiseApplication() {
    QCoreApplication::setApplicationName(ApplicationTitle());
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLORIN_VERSION));
    DecimalSeparator::ReadFromSystem();
    DecimalSeparator::WatchLocaleChanges();
    InstallAccessibleInterfaces();
    RegisterTahoma();
    // Everything that does not choose a font, the drop-down list and the error box included,
    // uses the window's.
    QApplication::setFont(WindowFont());
    QApplication::setWindowIcon(MakeAppIcon());
}

void ShowCentred(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
}
