// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AppIcon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>

using namespace vellorin;

// Writes the application icon into a hicolor theme folder: <dir>/<N>x<N>/apps/vellorin3.png and
// <dir>/scalable/apps/vellorin3.svg, all from the one drawing of ui/AppIcon.cpp.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    const QIcon icon = MakeAppIcon();
    for (int size : {16, 32, 48}) {
        const QString dir =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(dir)) return 1;
        if (!icon.pixmap(size).save(dir + QStringLiteral("/vellorin3.png"))) return 1;
    }
    const QString scalable = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/scalable/apps");
    QFile svg(scalable + QStringLiteral("/vellorin3.svg"));
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly)) return 1;
    svg.write(AppIconSvg().toUtf8());
    return 0;
}
