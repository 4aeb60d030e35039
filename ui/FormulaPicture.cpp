// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FormulaPicture.h"

#include <QFontMetricsF>
#include <QPainter>

#include <vector>

namespace vellorin {

namespace {

struct Piece {
    QString text;
    bool superscript;
};

std::vector<Piece> PiecesOf(FormulaPicture::Formula formula) {
    if (formula == FormulaPicture::Formula::ExponentialToAlgebraic)
        return {{QStringLiteral("A e"), false},
                {QStringLiteral("jB"), true},
                {QStringLiteral(" = α + jβ"), false}};
    return {{QStringLiteral("A + jB = α e"), false}, {QStringLiteral("jφ"), true}};
}

QFont SerifFont(qreal pixelSize) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setItalic(true);
    font.setPixelSize(qRound(pixelSize));
    return font;
}

} // namespace

FormulaPicture::FormulaPicture(Formula formula, QWidget* parent)
    : QWidget(parent), formula_(formula) {}

QString FormulaPicture::Spoken() const {
    if (formula_ == Formula::ExponentialToAlgebraic)
        return QStringLiteral("A умножить на e в степени jB равно альфа плюс j бета");
    return QStringLiteral("A плюс jB равно альфа умножить на e в степени j фи");
}

void FormulaPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);

    const QFont base = SerifFont(height() * 0.38);
    const QFont small = SerifFont(height() * 0.28);
    const std::vector<Piece> pieces = PiecesOf(formula_);

    qreal width = 0;
    for (const Piece& piece : pieces)
        width += QFontMetricsF(piece.superscript ? small : base).horizontalAdvance(piece.text);
    qreal x = (this->width() - width) / 2;
    const qreal baseline = height() * 0.70;
    for (const Piece& piece : pieces) {
        const QFont& font = piece.superscript ? small : base;
        p.setFont(font);
        p.drawText(QPointF(x, piece.superscript ? baseline - height() * 0.30 : baseline),
                   piece.text);
        x += QFontMetricsF(font).horizontalAdvance(piece.text);
    }
}

} // namespace vellorin
