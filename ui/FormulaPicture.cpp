// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FormulaPicture.h"

#include "behaviour/Texts.h"
#include "engine/Conversion.h"
#include "ui/QtText.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vellorin {

namespace {

// Paints one of two formulas as a centred row of text runs on white, superscripts smaller and
// raised, and hands out the same formula in words. The formula chosen at construction becomes an
// index that the drawing and the spoken text share, so the tables of runs and of spoken texts must
// keep the same order. The lettering follows the widget's height alone.
int IndexOf(FormulaPicture::Formula formula) {
    return formula == FormulaPicture::Formula::ExponentialToAlgebraic ? ExpToAlg : AlgToExp;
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
    return Q(texts::FormulasSpoken[IndexOf(formula_)]);
}

void FormulaPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);

    // At a height of 100 the base letters are 38 pixels high on a baseline at 70, the superscripts
    // 28 pixels on one at 40.
    const QFont base = SerifFont(height() * 0.38);
    const QFont small = SerifFont(height() * 0.28);
    const auto& runs = texts::FormulaRuns[IndexOf(formula_)];

    qreal width = 0;
    for (const texts::FormulaRun& run : runs)
        width += QFontMetricsF(run.superscript ? small : base).horizontalAdvance(Q(run.text));
    qreal x = (this->width() - width) / 2;
    const qreal baseline = height() * 0.70;
    for (const texts::FormulaRun& run : runs) {
        const QFont& font = run.superscript ? small : base;
        p.setFont(font);
        p.drawText(QPointF(x, run.superscript ? baseline - height() * 0.30 : baseline),
                   Q(run.text));
        x += QFontMetricsF(font).horizontalAdvance(Q(run.text));
    }
}

} // namespace vellorin
