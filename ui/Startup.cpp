// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Startup.h"

#include "ui/Accessibility.h"
#include "ui/AppIcon.h"
#include "ui/ContextMenuKey.h"
#include "ui/DecimalSeparator.h"
#include "ui/ErrorBox.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace vellorin {

namespace {

// Debian's fonts-wine puts a Tahoma with Cyrillic where fontconfig does not look. Only the
// regular face is registered: Wine's Tahoma Bold has bold shapes only in its 1-bit bitmap
// strikes (9 to 16 pixels); its outlines, which Qt draws, have regular stems with bold
// spacing. Without the file, Qt emboldens the regular outlines, bold at every scale.
void RegisterTahoma() {
    const QString file = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
}

// The interface is Russian whatever the system's language: Qt's own texts (context menus,
// standard buttons) come from its Russian translation.
void LoadQtTranslation() {
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InitialiseApplication() {
    QCoreApplication::setApplicationName(ApplicationTitle());
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLORIN_VERSION));
    DecimalSeparator::ReadFromSystem();
    DecimalSeparator::WatchLocaleChanges();
    InstallAccessibleInterfaces();
    ContextMenuKey::Install();
    LoadQtTranslation();
    RegisterTahoma();
    // Everything that does not choose a font, the drop-down list and the error box included,
    // uses the window's.
    QApplication::setFont(WindowFont());
    QApplication::setWindowIcon(MakeAppIcon());
}

namespace {

// Places the window's frame in the middle of its screen; move() places the frame.
void Centre(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

// Watches an object's events until `when` holds for one of them, then runs `then` once.
class Once : public QObject {
public:
    Once(QObject* watched, std::function<bool(QEvent*)> when, std::function<void()> then)
        : QObject(watched), when_(std::move(when)), then_(std::move(then)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (when_(event)) {
            watched->removeEventFilter(this);
            then_();
            deleteLater();
        }
        return false;
    }

private:
    std::function<bool(QEvent*)> when_;
    std::function<void()> then_;
};

} // namespace

void ShowCentred(QWidget& window) {
    Centre(window);
    // Before the window is shown its frame is unknown and taken to be the client area, so a
    // window manager's frame would sit low by half its title bar: once the frame is known, the
    // window is centred again.
    new Once(
        &window,
        [&window](QEvent* event) {
            return (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                   window.frameGeometry().size() != window.size();
        },
        [&window] { Centre(window); });
    ForbidResizing(window);
    window.show();
    // Without a window manager nothing gives the window the keyboard, so it asks for it once it
    // is on the screen: asked before, the request waits on the mapping and delays it.
    if (QWindow* handle = window.windowHandle())
        new Once(
            handle,
            [handle](QEvent* event) {
                return event->type() == QEvent::Expose && handle->isExposed();
            },
            [handle] { handle->requestActivate(); });
}

} // namespace vellorin
