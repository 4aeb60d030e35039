// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace vellorin {

namespace {

// The steps the icon is drawn with, so that one drawing serves a QPainter and the SVG text.
class IconCanvas {
public:
    virtual ~IconCanvas() = default;
    virtual void RoundedRect(const QRectF& rect, qreal radius, const QColor& fill) = 0;
    virtual void Line(QPointF from, QPointF to, const QColor& colour, qreal width,
                      bool roundCap) = 0;
    virtual void Polygon(const QList<QPointF>& corners, const QColor& fill) = 0;
    // An arc of a circle, counter-clockwise on the screen from startDegrees (0 points right).
    virtual void Arc(QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees,
                     const QColor& colour, qreal width) = 0;
};

// The icon on a 48-unit design square: a phasor with its angle over the axes.
void DrawIcon(IconCanvas& canvas) {
    // Later steps paint over earlier ones, so the background comes first. It leaves a margin of
    // one unit on each side, as 1 + 46 = 47 of 48.
    canvas.RoundedRect(QRectF(1, 1, 46, 46), 8, QColor(0x1f, 0x5f, 0xa8));
    const QColor axes(0xcf, 0xe0, 0xf5);
    canvas.Line(QPointF(8, 40), QPointF(42, 40), axes, 2.5, false);
    canvas.Line(QPointF(8, 40), QPointF(8, 6), axes, 2.5, false);
    // From the axes' corner this runs 26 units right and 26 up, which is 45 degrees. The
    // arrowhead's tip (29 and 29 from the corner) and the arc's span rest on that same angle, so
    // the three change together.
    canvas.Line(QPointF(8, 40), QPointF(34, 14), Qt::white, 4, true);
    canvas.Polygon({QPointF(28, 12), QPointF(37, 11), QPointF(36, 20)}, Qt::white);
    canvas.Arc(QPointF(8, 40), 14, 0, 45, QColor(0xff, 0xd3, 0x4d), 3);
}

// Borrows the painter for its own lifetime: the constructor saves the painter's state and the
// destructor restores it, so the painter must outlive the canvas.
class PainterCanvas : public IconCanvas {
public:
    PainterCanvas(QPainter& painter, const QRectF& target) : p_(painter) {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        // Moving before scaling keeps the offset in the caller's units. With a target at x = 8 and
        // 96 wide, the scale is 2 and design x = 1 lands on 8 + 2 = 10; scaling first would double
        // the 8 as well.
        p_.translate(target.topLeft());
        p_.scale(target.width() / 48.0, target.height() / 48.0);
    }
    ~PainterCanvas() override { p_.restore(); }

    void RoundedRect(const QRectF& rect, qreal radius, const QColor& fill) override {
        // Pen and brush stay set from one step to the next, so each step that draws with them sets
        // both. An outline here would widen the square.
        p_.setPen(Qt::NoPen);
        p_.setBrush(fill);
        p_.drawRoundedRect(rect, radius, radius);
    }
    void Line(QPointF from, QPointF to, const QColor& colour, qreal width, bool roundCap) override {
        p_.setBrush(Qt::NoBrush);
        // The width is in design units and grows with the scale. A square cap reaches half the
        // width past each end, so the two axes fill their shared corner.
        p_.setPen(QPen(colour, width, Qt::SolidLine, roundCap ? Qt::RoundCap : Qt::SquareCap));
        p_.drawLine(from, to);
    }
    void Polygon(const QList<QPointF>& corners, const QColor& fill) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(corners));
        path.closeSubpath();
        p_.fillPath(path, fill);
    }
    void Arc(QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees,
             const QColor& colour, qreal width) override {
        p_.setBrush(Qt::NoBrush);
        p_.setPen(QPen(colour, width));
        // Qt takes the circle's bounding square and angles in sixteenths of a degree, so 45
        // degrees becomes 720.
        p_.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                   qRound(startDegrees * 16), qRound(spanDegrees * 16));
    }

private:
    QPainter& p_;
};

// Gathers one SVG element per step in drawing order, which is also the order in which SVG paints
// them.
class SvgCanvas : public IconCanvas {
public:
    QString Document() const {
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" "
                              "height=\"48\" viewBox=\"0 0 48 48\">\n") +
               body_ + QStringLiteral("</svg>\n");
    }

    void RoundedRect(const QRectF& rect, qreal radius, const QColor& fill) override {
        // Colours are written as #rrggbb, without alpha, so the drawing has to keep to opaque
        // ones.
        body_ += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                                "ry=\"%5\" fill=\"%6\"/>\n")
                     .arg(N(rect.x()), N(rect.y()), N(rect.width()), N(rect.height()), N(radius),
                          fill.name());
    }
    void Line(QPointF from, QPointF to, const QColor& colour, qreal width, bool roundCap) override {
        body_ += QStringLiteral("  <path d=\"M%1 %2 L%3 %4\" stroke=\"%5\" stroke-width=\"%6\" "
                                "stroke-linecap=\"%7\" fill=\"none\"/>\n")
                     .arg(N(from.x()), N(from.y()), N(to.x()), N(to.y()), colour.name(), N(width),
                          roundCap ? QStringLiteral("round") : QStringLiteral("square"));
    }
    void Polygon(const QList<QPointF>& corners, const QColor& fill) override {
        QString d;
        // The path text is empty only at the first corner, which therefore gets the M; the
        // arrowhead gives "M28 12 L37 11 L36 20".
        for (const QPointF& c : corners)
            d += (d.isEmpty() ? QStringLiteral("M") : QStringLiteral(" L")) + N(c.x()) +
                 QLatin1Char(' ') + N(c.y());
        body_ += QStringLiteral("  <path d=\"%1 Z\" fill=\"%2\"/>\n").arg(d, fill.name());
    }
    void Arc(QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees,
             const QColor& colour, qreal width) override {
        // The screen's y grows downwards: counter-clockwise is the SVG's sweep flag 0.
        const auto at = [&](qreal degrees) {
            const qreal r = qDegreesToRadians(degrees);
            return QPointF(centre.x() + radius * qCos(r), centre.y() - radius * qSin(r));
        };
        const QPointF from = at(startDegrees), to = at(startDegrees + spanDegrees);
        // SVG describes an arc by its end points, so a flag must tell the longer way round from
        // the shorter. The icon's arc goes from "22 40" to "17.9 30.1" with that flag at 0.
        body_ += QStringLiteral("  <path d=\"M%1 %2 A%3 %3 0 %4 0 %5 %6\" stroke=\"%7\" "
                                "stroke-width=\"%8\" fill=\"none\"/>\n")
                     .arg(N(from.x()), N(from.y()), N(radius),
                          std::abs(spanDegrees) > 180 ? QStringLiteral("1") : QStringLiteral("0"),
                          N(to.x()), N(to.y()), colour.name(), N(width));
    }

private:
    // Four significant digits turn 17.8995 into 17.9. QString::number writes a point whatever the
    // locale, as SVG needs.
    static QString N(qreal value) { return QString::number(value, 'g', 4); }
    QString body_;
};

// Paints the icon at whatever size is asked for, when it is asked for: sharp at any scale and
// free at start-up until a size is needed.
class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // The drawing stays square and centred: a 64 by 48 area gives a side of 48 and 8 free
        // pixels left and right.
        const int side = std::min(rect.width(), rect.height());
        PainterCanvas canvas(*painter, QRectF(rect.x() + (rect.width() - side) / 2.0,
                                              rect.y() + (rect.height() - side) / 2.0, side, side));
        DrawIcon(canvas);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new pixmap's contents are undefined, and the drawing leaves its margin and rounded
        // corners unpainted.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

    QString key() const override { return QStringLiteral("vellorin3"); }
    // The engine holds no state, so a fresh one is a full copy.
    QIconEngine* clone() const override { return new AppIconEngine; }
};

} // namespace

QIcon MakeAppIcon() {
    // The QIcon takes ownership of the engine.
    return QIcon(new AppIconEngine);
}

QString AppIconSvg() {
    SvgCanvas canvas;
    // Must come before Document, which wraps only what has been drawn so far.
    DrawIcon(canvas);
    return canvas.Document();
}

} // namespace vellorin
