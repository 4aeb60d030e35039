// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace vellorin {

// A label whose bold text looks bold at every screen scale. The bold Tahoma that Qt finds is
// the regular face emboldened (Wine's Tahoma Bold outlines have regular stems): hinted at the
// window's own 13 pixels the stems come out a pixel wider, but on a scaled screen the
// emboldening adds only a twenty-fourth of the size and the text reads as regular. There the
// label draws its outlines itself, widened as a bold face is.
class TBoldLabel : public QLabel {
    Q_OBJECT

public:
    TBoldLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vellorin
