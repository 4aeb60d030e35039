// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoldLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace vellorin {

namespace {

// Device pixel ratios up to this one draw the bold face's bitmap glyphs, which are bold enough;
// any larger one, 1.25 included, draws its outlines, whose stems are regular.
constexpr qreal HintedUpTo = 1.0;
// How much a stem widens, as a fraction of the font's pixel size: a bold Tahoma's stems are
// about this much wider than the regular ones'.
constexpr qreal Widening = 0.035;

} // namespace

TBoldLabel::TBoldLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TBoldLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Device pixels to the label's pixel, on the screen or in an image at a scale of its own.
    if (painter.deviceTransform().m11() <= HintedUpTo) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const QRectF area = contentsRect();
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    QPainterPath outline;
    outline.addText(area.left(), baseline, font(), text());
    const QColor ink = palette().color(foregroundRole());
    painter.fillPath(outline, ink);
    painter.strokePath(outline, QPen(ink, Widening * font().pixelSize(), Qt::SolidLine,
                                     Qt::RoundCap, Qt::RoundJoin));
}

} // namespace vellorin
