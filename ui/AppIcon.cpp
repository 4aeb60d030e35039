#include "AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Draws the icon on a 48-unit design square scaled to `size` pixels.
QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x5f, 0xa8));
    p.drawRoundedRect(QRectF(1, 1, 46, 46), 8, 8);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xcf, 0xe0, 0xf5), 2.5));
    p.drawLine(QPointF(8, 40), QPointF(42, 40));
    p.drawLine(QPointF(8, 40), QPointF(8, 6));

    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 40), QPointF(34, 14));
    QPainterPath head;
    head.moveTo(28, 12);
    head.lineTo(37, 11);
    head.lineTo(36, 20);
    head.closeSubpath();
    p.fillPath(head, Qt::white);

    p.setPen(QPen(QColor(0xff, 0xd3, 0x4d), 3));
    p.drawArc(QRectF(8 - 14, 40 - 14, 28, 28), 0, 45 * 16);
    return pixmap;
}

} // namespace

QIcon MakeAppIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 96, 128, 256})
        icon.addPixmap(DrawIcon(size));
    return icon;
}
