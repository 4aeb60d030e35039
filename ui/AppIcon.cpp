// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vellorin {

namespace {

// Draws the icon on a 48-unit design square filling `target`.
void DrawIcon(QPainter& p, const QRectF& target) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.topLeft());
    p.scale(target.width() / 48.0, target.height() / 48.0);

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
    p.restore();
}

// Paints the icon at whatever size is asked for, when it is asked for: sharp at any scale and
// free at start-up until a size is needed.
class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        DrawIcon(*painter, QRectF(rect.x() + (rect.width() - side) / 2.0,
                                  rect.y() + (rect.height() - side) / 2.0, side, side));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

    QString key() const override { return QStringLiteral("vellorin3"); }
    QIconEngine* clone() const override { return new AppIconEngine; }
};

} // namespace

QIcon MakeAppIcon() {
    return QIcon(new AppIconEngine);
}

} // namespace vellorin
